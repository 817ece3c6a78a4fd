/*
 * Places an end station on its cell and picks its picture by colour.
 */
#include "src/Scene/SceneBattle/Grid/GridEnd.h"

#include "src/Scene/SceneBattle/Map.h"

namespace brenvale {

GridEnd::GridEnd(Cell point) : point(point) {
    const auto corner = Map::getPositionAt(point);
    setPosition(corner + cornerToCenter);
    // Depth comes from the corner, as for the scenery tiles, so both sort alike.
    setZ(Map::getLocalZOrder(corner));
}

void GridEnd::setIdx(int n) {
    // Number 9 wraps round to colour 1.
    idx = colorOfNumber(n);
    setGridColor(idx);
}

void GridEnd::setGridColor(int color) {
    setImage(imageFile(fmt::format("Map/MapResources/end{}.png", color)));
}

} // namespace brenvale
