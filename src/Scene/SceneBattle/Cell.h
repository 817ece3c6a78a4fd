#pragma once

#include "src/Scene/SceneBattle/MapConfig.h"

#include <optional>

namespace brenvale {

using Direction = MapConfig::DIRECTION;
inline constexpr std::array allDirections{Direction::EAST, Direction::SOUTH, Direction::WEST, Direction::NORTH};

/// From a cell's corner, the lower left of its bounding box, to its centre.
inline constexpr Vec2 cornerToCenter{MapConfig::MAP_GRID_WIDTH / 2, MapConfig::MAP_GRID_HEIGHT / 2};

struct Cell {
    int column = 0;
    int row = 0;

    [[nodiscard]] constexpr bool isOnBoard() const {
        return column >= 0 && column < MapConfig::MAP_GRID_HORIZONTAL && row >= 0 && row < MapConfig::MAP_GRID_VERTICAL;
    }

    [[nodiscard]] constexpr Cell neighbour(Direction side) const {
        switch (side) {
        case Direction::EAST: return {column + 1, row};
        case Direction::SOUTH: return {column, row + 1};
        case Direction::WEST: return {column - 1, row};
        case Direction::NORTH: return {column, row - 1};
        }
        return *this;
    }

    bool operator==(const Cell&) const = default;
};

/// The direction that a number stands for among four codes, such as START_PONT; nothing for any other number.
template <class Codes>
[[nodiscard]] constexpr std::optional<Direction> directionOf(int code) {
    const int east = static_cast<int>(Codes::EAST);
    if (code < east || code > static_cast<int>(Codes::NORTH))
        return std::nullopt;
    return static_cast<Direction>(code - east + 1);
}

/// The colour, 1 to 8, of the end station and the trains that bear a number.
[[nodiscard]] constexpr int colorOfNumber(int n) {
    return (n - 1) % MapConfig::END_PONT_MAX_LOCAL + 1;
}

} // namespace brenvale
