/*
 * Keeps typed settings in a map that is filled from a JSON file once, at construction, and written
 * back whole by flush. Getters and setters touch only the map; a setter that changes something
 * raises a flag, without which flush leaves the disk alone. A file that cannot be loaded is
 * renamed out of the way with a warning, so construction goes on with an empty map.
 */
#include "engine/io/Store.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

/// A handful of settings take a few hundred bytes.
constexpr std::uintmax_t largestFile = 1 << 20;

/// Never over an earlier one, which may still be worth rescuing.
void setAside(const std::filesystem::path& file, std::string_view reason) {
    std::error_code error;
    auto aside = textOf(file) + ".damaged";
    // For settings.json the names tried are settings.json.damaged, settings.json.damaged2,
    // settings.json.damaged3 and so on.
    for (int number = 2; std::filesystem::exists(pathOf(aside), error); ++number)
        aside = fmt::format("{}.damaged{}", textOf(file), number);
    std::filesystem::rename(file, pathOf(aside), error);
    warn(fmt::format("{} is damaged ({}) and {}", textOf(file), reason,
                     error ? "cannot be set aside" : "was set aside as " + aside));
}

} // namespace

Store::Store(std::filesystem::path file) : _file(std::move(file)) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored))
        return;
    try {
        load();
    } catch (const std::exception& error) {
        setAside(_file, error.what());
    }
}

void Store::load() {
    // With exceptions turned off, a syntax error gives a discarded value, which is no object and
    // so fails below.
    const auto saved = nlohmann::json::parse(readFile(_file, largestFile), nullptr, false);
    if (!saved.is_object())
        fail("it is no JSON object");
    // Null, lists, objects and integers beyond int, such as 3000000000, are skipped, and the next
    // save leaves them out. The type follows the JSON: a handwritten 1 becomes an int, so getFloat
    // answers its fallback for it.
    for (const auto& [key, value] : saved.items()) {
        if (value.is_boolean())
            _values[key] = value.get<bool>();
        else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
            _values[key] = value.get<int>();
        else if (value.is_number_float())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    }
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

int Store::getInteger(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    // A value that is no int is tried as text, so a stored "42" gives 42.
    return value ? *value : parseNumber(getString(key)).value_or(fallback);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A new key starts as the variant's first type, a false bool, so setting it to false would
    // look like no change without the test of added. Values of different types differ: 1 over 1.0
    // is a change.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Store::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Store::setInteger(std::string_view key, int value) {
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool Store::flush() {
    if (!_changed)
        return true;
    auto saved = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        saved[key] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
    // Invalid UTF-8 in a text is replaced, where dump would otherwise throw.
    const auto text = saved.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (const auto error = replaceFile(_file, text, Access::OwnerOnly)) {
        warn(fmt::format("cannot save {}: {}", textOf(_file), error.message()));
        return false;
    }
    // Cleared only after a successful write, so the next flush tries again after a failure.
    _changed = false;
    return true;
}

} // namespace engine
