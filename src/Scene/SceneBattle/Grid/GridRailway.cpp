/*
 * Translates a tile id once, at construction, into the two sides that its track joins, and answers
 * a train's heading from that pair.
 */
#include "src/Scene/SceneBattle/Grid/GridRailway.h"

namespace brenvale {

namespace {

std::optional<Track> trackOf(int id) {
    using enum Direction;
    using enum MapConfig::GRID_DIRECTION;
    switch (static_cast<MapConfig::GRID_DIRECTION>(id)) {
    case EAST_WEST: return Track{EAST, WEST};
    case SOUTH_NORTH: return Track{SOUTH, NORTH};
    case EAST_SOUTH: return Track{EAST, SOUTH};
    case EAST_NORTH: return Track{EAST, NORTH};
    case WEST_SOUTH: return Track{WEST, SOUTH};
    case WEST_NORTH: return Track{WEST, NORTH};
    }
    // Any other id, such as a start station's, has no track.
    return std::nullopt;
}

} // namespace

GridRailway::GridRailway(int id) : direction(trackOf(id)) {}

std::optional<Direction> GridRailway::getToDirection(Direction heading) const {
    if (!direction)
        return std::nullopt;
    // On EAST_SOUTH, a train heading west leaves to the south, and one heading north leaves to the
    // east.
    return direction->exitFor(heading);
}

} // namespace brenvale
