#pragma once

#include "engine/runtime/DataValue.h"
#include "src/Prelude.h"

#include <map>
#include <optional>

namespace brenvale {

/// Reads a data module and converts it at once. A value of the wrong shape is an error that names the module.
template <class Convert>
auto readConfig(std::string_view module, Convert convert) {
    const auto value = readDataModule(module);
    try {
        return convert(value);
    } catch (const Error& error) {
        fail("{} is malformed: {}", module, error.what());
    }
}

/// A cell that may be blank: `optionalCell(row, "testInt", &DataValue::asInt)`.
template <class T>
[[nodiscard]] std::optional<std::remove_cvref_t<T>> optionalCell(const DataValue& row, const char* column,
                                                                 T (DataValue::*as)() const) {
    if (const auto* cell = row.find(column))
        return (cell->*as)();
    return std::nullopt;
}

/// The rows of one generated sheet, by id. A Row has an `id` and is made by `Row::from(const DataValue&)`.
template <class Row>
class ConfigTable {
public:
    explicit ConfigTable(std::string_view sheet) : _sheet(sheet) {
        readConfig("Config." + _sheet, [this](const DataValue& table) {
            for (const auto& [id, cells] : table.asTable())
                if (_rows.emplace(id.asInt(), Row::from(cells)).first->second.id != id.asInt())
                    fail("row {} bears another id", id.asInt());
        });
    }

    /// An id that the sheet lacks is an error.
    [[nodiscard]] const Row& at(int id) const {
        const auto row = _rows.find(id);
        if (row == _rows.end())
            fail("配置表{}.xlsx不存在id = {} !", _sheet, id);
        return row->second;
    }

    [[nodiscard]] bool contains(int id) const { return _rows.contains(id); }
    [[nodiscard]] std::size_t size() const { return _rows.size(); }
    [[nodiscard]] auto begin() const { return Iterator{_rows.begin()}; }
    [[nodiscard]] auto end() const { return Iterator{_rows.end()}; }

private:
    struct Iterator : std::map<int, Row>::const_iterator {
        const Row& operator*() const { return (*this)->second; }
    };

    std::string _sheet;
    std::map<int, Row> _rows;
};

} // namespace brenvale
