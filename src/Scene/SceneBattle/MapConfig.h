#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Program.h"
#include "src/Config/Level.h"

#include <array>
#include <map>

namespace brenvale {

/// The level rows of each grade.
using LevelsByGrade = std::map<int, std::vector<LevelRow>>;
inline constexpr Global<LevelsByGrade> cfgLevel{"cfgLevel"};

/// The board's measures and codes. Loading it regroups the level table by grade and builds the tint programs.
struct MapConfig {
    static constexpr std::string_view moduleName = "Scene.SceneBattle.MapConfig";

    static constexpr int MAP_GRID_WIDTH = 128;
    static constexpr int MAP_GRID_HEIGHT = 64;
    static constexpr int MAP_GRID_HORIZONTAL = 25;
    static constexpr int MAP_GRID_VERTICAL = 25;
    /// The most end stations of a board, and the number of colours that they share.
    static constexpr int END_PONT_MAX = 14;
    static constexpr int END_PONT_MAX_LOCAL = 8;

    /// A heading, or the side of a cell that faces that way. East is the next column and lies to the lower right on the
    /// screen, south the next row. Opposite codes have the same parity.
    enum class DIRECTION { EAST = 1, SOUTH, WEST, NORTH };
    static constexpr std::array<std::string_view, 4> DIRECTION_NAME{"EAST", "SOUTH", "WEST", "NORTH"};

    // The cell ids: track by its two sides, the start by its heading, an end station by its open side. Zero is an empty
    // cell, and higher ids are scenery.
    enum class GRID_DIRECTION { EAST_WEST = 1, SOUTH_NORTH, EAST_SOUTH, EAST_NORTH, WEST_SOUTH, WEST_NORTH };
    enum class START_PONT { EAST = 7, SOUTH, WEST, NORTH };
    enum class END_PONT { EAST = 11, SOUTH, WEST, NORTH };

    MapConfig();

    std::array<Color, 100> COLOR;
    /// The tint programs that built, in order.
    std::vector<std::shared_ptr<Program>> GL_PROGRAM;
};

} // namespace brenvale
