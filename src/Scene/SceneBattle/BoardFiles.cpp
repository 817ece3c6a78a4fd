/*
 * Reads a board's module at the first request, checks its size and keeps just the cells in use,
 * under the board's name, for later requests.
 */
#include "src/Scene/SceneBattle/BoardFiles.h"

#include "src/Config/ConfigTable.h"

namespace brenvale {

namespace {

std::vector<BoardFiles::UsedCell> usedCells(const DataValue& record) {
    constexpr int columns = MapConfig::MAP_GRID_HORIZONTAL;
    constexpr int cellCount = columns * MapConfig::MAP_GRID_VERTICAL;

    const auto ids = record.at("layers").at(1).at("data").asList();
    if (ids.size() != cellCount)
        fail("it has {} cells instead of {}", ids.size(), cellCount);
    std::vector<BoardFiles::UsedCell> cells;
    // The list runs row by row, so index columns + 2 is column 2 of row 1.
    for (int i = 0; i < cellCount; ++i)
        if (const int id = ids[i]->asInt(); id != 0)
            cells.push_back({{i % columns, i / columns}, id});
    return cells;
}

} // namespace

const std::vector<BoardFiles::UsedCell>& BoardFiles::cellsOf(const std::string& board) {
    if (!_boards.contains(board))
        _boards.emplace(board, readConfig("Config.Map." + board, usedCells));
    // The reference stays valid when further boards are read, since a std::map does not move its
    // elements.
    return _boards.at(board);
}

} // namespace brenvale
