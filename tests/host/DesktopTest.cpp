#include "engine/gfx/FrameCache.h"
#include "engine/ui/Layout.h"
#include "tests/host/HostTest.h"

#include <csignal>

namespace host {
namespace {

/// The game in a window on a virtual display, with a real mouse and keyboard.
struct OnADesktop : HostTest {
    void SetUp() override {
        ASSERT_TRUE(prints(server, "\n"));
        display = "DISPLAY=:" + std::string(split(server.output(), "\n").front());
    }

    [[nodiscard]] Process open() const { return start({"--size", "640x360"}, {"SDL_VIDEODRIVER=x11", display}); }

    /// Runs a chain of xdotool's commands on the game's window, which they call "%1".
    void user(const std::string& commands) {
        Words words{display, "xdotool", "search", "--name", "Brenvale"};
        for (const auto word : split(commands, " "))
            words.emplace_back(word);
        Process tool(words, dataDir);
        EXPECT_EQ(finish(tool), 0) << tool.complaints();
    }

    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}, dataDir};
    std::string display;
};

TEST_F(OnADesktop, TheMouseIsAFingerAlsoInAWindowOfAnotherShape) {
    frames().addAtlas("plist/ui.plist");
    const auto layout = loadLayout("csb/scene/SceneBattle.csb");
    layout->fitTo(visibleSize());

    const auto click = [&](std::string_view button) {
        // The picture keeps its 640 x 360 pixels, between bars of 200.
        const Vec2 place = layout->get(button)->worldBounds().center() / 2.0f;
        user(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", place.x, 560 - place.y));
    };
    auto game = open();
    ASSERT_TRUE(prints(game, battleIsOpen));
    user("windowsize --sync %1 640 760");

    // The start button has to slide in first. The sound toggle shows in the settings.
    const auto savedAt = last_write_time(defaultStore);
    eventually([&] {
        click("Button_2");
        click("Button_5");
        return last_write_time(defaultStore) != savedAt || HasFailure();
    });
}

TEST_F(OnADesktop, KeysAndMinimisingReachTheGameAndASignalEndsItWhileMinimised) {
    auto game = open();
    ASSERT_TRUE(prints(game, battleIsOpen));

    user("windowfocus --sync %1");
    for (const auto* key : {"Escape", "F1", "Menu"})
        user(fmt::format("key --window 0 {}", key));
    EXPECT_TRUE(prints(game, "按下返回键"));
    EXPECT_TRUE(prints(game, "按下菜单键", 2));

    user("windowunmap %1");
    EXPECT_TRUE(prints(game, "进入后台"));
    user("windowmap %1");
    EXPECT_TRUE(prints(game, "从后台切换回来了"));
    user("windowunmap %1");
    EXPECT_TRUE(prints(game, "进入后台", 2));

    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0) << game.complaints();
}

} // namespace
} // namespace host
