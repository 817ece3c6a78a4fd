#include "tests/support/BattleTest.h"

namespace brenvale {

void BattleTest::useLevels(const std::vector<Level>& levels) {
    std::string rows;
    for (int id = 0; const auto& level : levels)
        rows +=
            fmt::format("[{0}] = {{id = {0}, grade = {1}, gameTime = {2}, createTime = {{{3}, {3}}}, accuracy = {4},"
                        "mapName = '{5}', desc = 19, score = 1}},",
                        id++, level.grade, level.gameTime, level.gap, level.accuracy, level.mapName);
    writeFile("src/Config/level.lua", "return {" + rows + "}");
}

void BattleTest::startBattle() {
    startGame();
    play(1s);
    continueWith("Button_2");
}

void BattleTest::continueWith(std::string_view button) {
    tap(button);
    frame(1ms);
}

void BattleTest::playToTheEnd(Player player) {
    const auto victory = node("Node_2"), failure = node("Node_3");
    for (auto left = 200s + 0ms; !victory->isVisible() && !failure->isVisible(); left -= 100ms) {
        ASSERT_GT(left, 0s) << "the game does not end";
        player.steer();
        frame(100ms);
    }
}

} // namespace brenvale
