/*
 * Keeps the battle's grade, whose upper bound is the number of configured levels, and opens the
 * battle scene.
 */
#include "src/Data/Map.h"

#include "src/Manager/SceneManager.h"
#include "src/Scene/SceneBattle/MapConfig.h"

namespace brenvale::Data {

void Map::setGrade(int n) {
    // With 5 levels, 9 becomes 5 and 0 becomes 1. With no levels the lower bound wins and gives 1.
    grade = std::max(std::min(n, getGradeMax()), getGradeMin());
}

int Map::getGradeMax() {
    return static_cast<int>(cfgLevel->size());
}

void Map::startGame(int startGrade) {
    grade = startGrade;
    sceneManager->open("SceneBattle");
}

} // namespace brenvale::Data
