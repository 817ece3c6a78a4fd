/*
 * Fills the store with the settings' defaults where it has no value, and puts all the defaults
 * back on a reset. The constructor and the reset share one writer, which leaves flushing to them,
 * so each flushes once after the last key.
 */
#include "src/Public/UserDefault.h"

#include "engine/io/Store.h"

#include <algorithm>

namespace brenvale {

namespace {

/// The clock's last six digits, backwards.
std::string newDeviceId() {
    // A clock count of 1700000123 reverses to 3210000071, of which "321000" is kept.
    auto digits = std::to_string(wallClock().time_since_epoch().count());
    std::ranges::reverse(digits);
    return digits.substr(0, 6);
}

template <class Kind>
bool holds(const DataValue& value) {
    return std::holds_alternative<Kind>(value.variant());
}

DataValue storedOr(const std::string& key, const DataValue& fallback) {
    if (holds<bool>(fallback))
        return store().getBool(key, fallback.asBool());
    if (holds<std::string>(fallback))
        return store().getString(key, fallback.asText());
    return store().getFloat(key, static_cast<float>(fallback.asReal()));
}

} // namespace

UserDefault::UserDefault()
    : defaults{{setting::soundMusic, true}, {setting::soundEffect, true}, {setting::uname, ""},
               {setting::pwd, ""},          {setting::step, 0},           {setting::playerDevice, newDeviceId()},
               {setting::versionFlag, ""},  {setting::versionId, ""}} {
    // Writing the filled copy back also stores a newly made device id, which would otherwise
    // differ at the next load.
    auto values = defaults;
    for (auto& [key, value] : values)
        value = storedOr(key.asText(), value);
    initUserDefault(values);
    store().flush();
}

void initUserDefault(const DataValue::Table& values) {
    for (const auto& [key, value] : values) {
        if (holds<bool>(value))
            store().setBool(key.asText(), value.asBool());
        else if (holds<std::int64_t>(value) || holds<double>(value))
            store().setFloat(key.asText(), static_cast<float>(value.asReal()));
        else if (holds<std::string>(value))
            store().setString(key.asText(), value.asText());
        else
            fail("保存未知的类型？");
    }
}

void resetUserDefault() {
    // These defaults hold the device id made at load, so a reset replaces an older stored id.
    initUserDefault(require<UserDefault>()->defaults);
    store().flush();
}

} // namespace brenvale
