#pragma once

#include "engine/ui/Text.h"
#include "src/Main.h"
#include "src/Manager/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace brenvale {

/// The real game on the engine's rig. A test may first change `setup` and `options`, and write files that take the
/// place of the package's; the install check leaves those alone.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Runs the entry script as a new process would, and stops at the first frame of the loading scene. A game that
    /// runs still is closed first, as the player closes it.
    void launchGame();
    /// Ends the game as the system does when it kills or loses it, without the player's close.
    void killGame();
    /// Launches the game and waits for the battle's start screen.
    void startGame();
    /// Changes scenes and waits until the new one has been opened.
    void openScene(std::string_view name);
    /// Waits for a change that is under way, or about to start, to end in that scene.
    bool waitForScene(std::string_view name);

    template <class T = SceneBase>
    [[nodiscard]] static std::shared_ptr<T> scene() {
        return std::dynamic_pointer_cast<T>(director().runningScene());
    }

    /// The words of every text that can be seen, in drawing order.
    [[nodiscard]] static std::vector<std::string> shownTexts();
    /// Taps the frontmost text, or button title, with those words.
    static void tapText(std::string_view words);
    /// The files that are playing in a loop.
    [[nodiscard]] static std::vector<std::string> music();

    BuildOptions options;

private:
    bool _isRunning = false;
};

} // namespace brenvale
