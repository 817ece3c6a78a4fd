#include "engine/core/Number.h"
#include "engine/gfx/FrameCache.h"
#include "engine/io/Files.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Layout.h"
#include "tests/host/HostTest.h"
#include "tests/host/XWindow.h"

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

    /// Runs a chain of xdotool's commands on the game's window, which they call "%1", and answers what it prints.
    std::string user(const std::string& commands) {
        Words words{display, "xdotool", "search", "--name", "Brenvale"};
        for (const auto word : split(commands, " "))
            words.emplace_back(word);
        Process tool(words, dataDir);
        EXPECT_EQ(finish(tool), 0) << tool.complaints();
        return tool.output();
    }

    /// Where the battle's layout has a button, in design points.
    static Vec2 placeOf(std::string_view button) {
        frames().addAtlas("plist/ui.plist");
        const auto layout = loadLayout("csb/scene/SceneBattle.csb");
        layout->fitTo(visibleSize());
        return layout->get(button)->worldBounds().center();
    }

    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}, dataDir};
    std::string display;
};

/// Whether the window shows the middle of a picture, around that point.
bool shows(const Image& window, const Image& picture, Vec2 center) {
    const glm::ivec2 middle(center.x, static_cast<float>(window.height) - center.y);
    for (int y = -12; y < 12; ++y)
        for (int x = -24; x < 24; ++x)
            if (window.at(middle.x + x, middle.y + y) != picture.at(picture.width / 2 + x, picture.height / 2 + y))
                return false;
    return true;
}

TEST_F(OnADesktop, APersonStartsTapsASwitchPausesContinuesAndClosesTheWindow) {
    auto game = start({}, {"SDL_VIDEODRIVER=x11", display});
    ASSERT_TRUE(prints(game, battleIsOpen));
    const XWindow window(display.substr(display.find(':')), std::stoul(user("getwindowgeometry --shell %1").substr(7)));
    const auto click = [&](Vec2 place) {
        user(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", place.x, visibleSize().y - place.y));
    };

    constexpr std::string_view boardStarted = "当前难度 = 1\t";
    ASSERT_TRUE(eventually([&] {
        click(placeOf("Button_2"));
        return game.output().find(boardStarted) != std::string::npos;
    }));
    const auto output = game.output();
    const auto board = loadTileMap(fmt::format("Map/{}.tmx", split(split(output, boardStarted)[1], "\t")[0]));
    const auto cell = split(board->objectGroup("obj")->front().name, ",");
    const Vec2 corner = board->layer("layer")->positionAt(*parseNumber(cell[0]), *parseNumber(cell[1]));
    const Vec2 lever = screenCenter() - board->size() / 2.0f + corner + Vec2(64, 32);

    // The picture that the switch shows; none while a runner or a panel is in front of it.
    const auto leverPicture = [&]() -> std::string {
        const Image shown = window.picture();
        for (const auto& file : std::filesystem::directory_iterator(setup.packageRoot / "res/Map/MapResources/Switch"))
            if (file.path().string().ends_with("a.png") && shows(shown, Image::decode(readFile(file), ""), lever))
                return file.path();
        return "";
    };
    std::string before, after;
    ASSERT_TRUE(eventually([&] { return !(before = leverPicture()).empty(); }));
    click(lever);
    ASSERT_TRUE(eventually([&] { return !(after = leverPicture()).empty() && after != before; }));

    const auto isVeiled = [&] { return window.picture().at(5, 360).g < 128; };
    EXPECT_FALSE(isVeiled());
    click(placeOf("Button_1"));
    ASSERT_TRUE(eventually(isVeiled));
    click(placeOf("Button_2221_0"));
    ASSERT_TRUE(eventually([&] { return leverPicture() == after; }));

    window.askToClose();
    EXPECT_EQ(finish(game), 0) << game.complaints();
    EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("stack traceback")));
}

TEST_F(OnADesktop, TheWindowCarriesTheGamesIconInItsOwnColours) {
    auto game = open();
    ASSERT_TRUE(prints(game, battleIsOpen));
    const XWindow window(display.substr(display.find(':')), std::stoul(user("getwindowgeometry --shell %1").substr(7)));
    Image icon;
    ASSERT_TRUE(eventually([&] { return !(icon = window.icon()).pixels.empty(); }));

    // The window manager gets straight alpha, which the package's picture is once premultiplied as the engine keeps
    // it; the edges, where alpha is neither 0 nor 255, show the difference.
    const Image packaged = Image::decode(readFile(setup.packageRoot / "res/image/icon.png"), "icon");
    ASSERT_EQ(glm::ivec2(icon.width, icon.height), glm::ivec2(packaged.width, packaged.height));
    int edges = 0, wrong = 0;
    for (std::size_t at = 0; at < icon.pixels.size(); ++at) {
        const Color shown = premultiplied(icon.pixels[at]), wanted = packaged.pixels[at];
        edges += wanted.a != 0 && wanted.a != 255;
        const auto apart = [](int one, int other) { return std::abs(one - other) > 1; };
        wrong +=
            apart(shown.r, wanted.r) || apart(shown.g, wanted.g) || apart(shown.b, wanted.b) || shown.a != wanted.a;
    }
    EXPECT_GT(edges, 0);
    EXPECT_EQ(wrong, 0) << "of " << icon.pixels.size() << " pixels";
    window.askToClose();
    EXPECT_EQ(finish(game), 0) << game.complaints();
}

TEST_F(OnADesktop, TheMouseIsAFingerAlsoInAWindowOfAnotherShape) {
    const auto click = [&](std::string_view button) {
        // The picture keeps its 640 x 360 pixels, between bars of 200.
        const Vec2 place = placeOf(button) / 2.0f;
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
