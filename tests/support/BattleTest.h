#pragma once

#include "engine/ui/AtlasLabel.h"
#include "tests/support/GameTest.h"
#include "tests/support/game/Player.h"

namespace brenvale {

/// The battle, played through touches.
class BattleTest : public GameTest {
protected:
    /// A level row, for tests that bring their own table.
    struct Level {
        std::string mapName = "test2-1";
        int gameTime = 45;
        int gap = 4000;
        double accuracy = 0.9;
        int grade = 1;
    };

    /// Replaces the level table. Each row gives one point an arrival.
    void useLevels(const std::vector<Level>& levels);
    /// Starts the game, with the generator seeded by the clock, and presses the start button.
    void startBattle();
    /// Taps a button that leads to a new board, and waits for the board.
    void continueWith(std::string_view button);
    /// Plays until the victory or the failure panel shows.
    void playToTheEnd(Player player = Player());

    [[nodiscard]] static std::string label(std::string_view name) { return node<AtlasLabel>(name)->text(); }
    [[nodiscard]] static bool hasWon() { return node("Node_2")->isVisible(); }
    [[nodiscard]] static bool hasLost() { return node("Node_3")->isVisible(); }
};

} // namespace brenvale
