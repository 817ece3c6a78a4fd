/*
 * Gives checked access to the values of a data module. The typed getters go through one helper
 * that either answers a reference into the value or fails with a message describing what was
 * found. Lists and members are looked up in a table's stored entries and answered as pointers or
 * references, which hold only while the value lives unchanged.
 */
#include "engine/runtime/DataValue.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Serves truth values and numbers; the plain overloads below win for the other kinds.
template <class Value>
std::string describeAs(const Value& value) {
    return fmt::format("{}", value);
}
std::string describeAs(std::monostate) {
    return "nothing";
}
std::string describeAs(const std::string& text) {
    return fmt::format("\"{}\"", text);
}
std::string describeAs(const DataValue::Table&) {
    return "a table";
}

std::string describe(const DataValue& value) {
    return std::visit([](const auto& plain) { return describeAs(plain); }, value.variant());
}

template <class T>
const T& expect(const DataValue& value, std::string_view kind) {
    const auto* plain = std::get_if<T>(&value.variant());
    if (!plain)
        fail("expected {} but found {}", kind, describe(value));
    return *plain;
}

} // namespace

// Defined here since Entry is still incomplete inside the class.
DataValue::DataValue(Table value) : _value(std::move(value)) {}

bool DataValue::asBool() const {
    return expect<bool>(*this, "true or false");
}

int DataValue::asInt() const {
    const double number = asReal();
    // The checks precede the cast, which is undefined for a number that does not fit. 3.0 passes
    // and 3.5 fails; NaN fails as it differs from itself, and infinity by the range.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        fail("expected a whole number of ordinary size but found {}", describe(*this));
    return static_cast<int>(number);
}

double DataValue::asReal() const {
    const auto* whole = std::get_if<std::int64_t>(&_value);
    return whole ? static_cast<double>(*whole) : expect<double>(*this, "a number");
}

const std::string& DataValue::asText() const {
    return expect<std::string>(*this, "a text");
}

const DataValue::Table& DataValue::asTable() const {
    return expect<Table>(*this, "a table");
}

std::vector<const DataValue*> DataValue::asList() const {
    std::vector<const DataValue*> list;
    for (const auto& [key, value] : asTable()) {
        // The next key must be one more than the values so far: with keys 1, 2 and 4, the 4 fails
        // where 3 is due. This relies on ascending entries. An empty table gives an empty list.
        if (key != DataValue(std::ssize(list) + 1))
            fail("expected a list but found a table with the key {}", describe(key));
        list.push_back(&value);
    }
    return list;
}

const DataValue* DataValue::find(const DataValue& key) const {
    const auto* table = std::get_if<Table>(&_value);
    if (!table)
        return nullptr;
    // Keys match only within one kind, so the whole number 1 finds neither 1.0 nor "1".
    const auto entry = std::ranges::find(*table, key, &Entry::key);
    return entry == table->end() ? nullptr : &entry->value;
}

const DataValue& DataValue::at(const DataValue& key) const {
    // A value that is no table ends in the same error, as `find` answers null for it too.
    const auto* member = find(key);
    if (!member)
        fail("the member {} is missing from {}", describe(key), describe(*this));
    return *member;
}

bool DataValue::operator==(const DataValue& other) const {
    // Tables compare entry by entry, so the same entries in another order are unequal.
    return _value == other._value;
}

} // namespace engine
