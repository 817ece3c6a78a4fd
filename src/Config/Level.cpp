/*
 * Builds a level's row and refuses a gap or a pass share that makes no sense, so a bad sheet fails
 * while it loads and not during a game.
 */
#include "src/Config/Level.h"

#include <cmath>

namespace brenvale {

namespace {

LevelRow::Gap readGap(const DataValue& cell) {
    const auto bounds = cell.asList();
    // Equal bounds pass and give a fixed gap: 500 and 500 is accepted, 800 and 500 is not.
    if (bounds.size() != 2 || bounds[0]->asInt() > bounds[1]->asInt())
        fail("createTime needs a least and a greatest gap");
    return {bounds[0]->asInt(), bounds[1]->asInt()};
}

} // namespace

// Rounding absorbs the error of the binary fraction: 0.9 becomes 9000 parts, and 27 of 30 compares
// 270000 with 270000.
PassShare::PassShare(double share) : _parts(std::llround(share * whole)) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(share >= 0 && share <= 1))
        fail("accuracy {} is not between 0 and 1", share);
}

LevelRow LevelRow::from(const DataValue& cells) {
    return {.id = cells.at("id").asInt(),
            .grade = cells.at("grade").asInt(),
            .gameTime = std::chrono::seconds(cells.at("gameTime").asInt()),
            .createTime = readGap(cells.at("createTime")),
            .accuracy = PassShare(cells.at("accuracy").asReal()),
            .mapName = cells.at("mapName").asText(),
            .desc = cells.at("desc").asInt(),
            .score = cells.at("score").asInt()};
}

} // namespace brenvale
