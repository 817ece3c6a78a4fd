#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A plain value of a data module: nothing, a truth value, a number, a text or a table of such values.
class DataValue {
public:
    struct Entry;
    /// As read from a module: whole-number keys first and ascending, then the others in a fixed order.
    using Table = std::vector<Entry>;
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, Table>;

    DataValue() = default;
    DataValue(bool value) : _value(value) {}
    DataValue(int value) : _value(std::int64_t{value}) {}
    DataValue(std::int64_t value) : _value(value) {}
    DataValue(double value) : _value(value) {}
    DataValue(const char* value) : _value(std::string(value)) {}
    DataValue(std::string value) : _value(std::move(value)) {}
    DataValue(Table value);

    [[nodiscard]] const Variant& variant() const { return _value; }

    /// Each of these is an Error for a value of another kind. A whole number serves as a real one.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] int asInt() const;
    [[nodiscard]] double asReal() const;
    [[nodiscard]] const std::string& asText() const;
    [[nodiscard]] const Table& asTable() const;
    /// The values of a table whose keys are 1, 2, 3 and so on.
    [[nodiscard]] std::vector<const DataValue*> asList() const;

    /// A table's member, or null.
    [[nodiscard]] const DataValue* find(const DataValue& key) const;
    /// A member that is missing is an Error that names it.
    [[nodiscard]] const DataValue& at(const DataValue& key) const;

    bool operator==(const DataValue& other) const;

private:
    Variant _value;
};

struct DataValue::Entry {
    DataValue key;
    DataValue value;

    bool operator==(const Entry&) const = default;
};

/// Runs the module "Config.Map.test2-1" from the file "Config/Map/test2-1.lua": as text only, with an empty
/// environment, and under a memory and an instruction limit. Whatever goes wrong is an Error that names the file.
[[nodiscard]] DataValue readDataModule(std::string_view name);

} // namespace engine
