#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "src/Public/Log.h"
#include "src/Public/UserDefault.h"
#include "tests/support/GameTest.h"

#include <cstdlib>

namespace brenvale {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StartUp : GameTest {
    /// A package that the test may change: links to the real one's folders, except those left out.
    fs::path ownPackage(std::string_view leftOut = "") {
        const auto package = dataDir / "package";
        fs::create_directories(package / "res");
        fs::create_directory_symlink(setup.packageRoot / "src", package / "src");
        for (const auto& entry : fs::directory_iterator(setup.packageRoot / "res"))
            if (entry.path().filename() != leftOut)
                fs::create_symlink(entry, package / "res" / entry.path().filename());
        return setup.packageRoot = package;
    }

    void raise(const std::string& message) {
        guarded([&] { throw Error(message); });
        EXPECT_THAT(takeErrors(), ElementsAre(message));
    }
};

TEST_F(StartUp, WiresTheModulesInOrderAndSealsTheNames) {
    launchGame();
    std::vector<std::string_view> expected{"Public.Log",
                                           "Data.ServerTime",
                                           "Config",
                                           "StaticConfig",
                                           "Framework",
                                           "Public.Update",
                                           "Config.language",
                                           "Config.RequireConfig",
                                           "Layout.LayoutBase",
                                           "Public.TimerManager",
                                           "Sdk.Sdk",
                                           "Message.MessageInit",
                                           "Guide.GuideManager",
                                           "Public.ShaderCustom",
                                           "Public.Animation",
                                           "Public.UserDefault",
                                           "Data.PlayerInfo",
                                           "Public.Utils",
                                           "Manager.LayoutManager",
                                           "Scene.SceneBattle.MapConfig",
                                           "Manager.SceneManager",
                                           "Manager.SoundManager",
                                           "Manager.Network.NetworkManager",
                                           "Manager.PlistCacheManager",
                                           "Public.LockingScreen"};
    auto loaded = modules().names();
    std::erase_if(loaded, [&](auto name) { return std::ranges::count(expected, name) == 0; });
    EXPECT_EQ(loaded, expected);

    constexpr Global<int> stray{"stray"};
    EXPECT_ERROR(stray.assign(1), "stray");
    EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneBattle");
}

TEST_F(StartUp, EveryScreenIsFittedByWidth) {
    for (const auto& [frame, height] : {std::pair{Vec2(1024, 768), 960}, {Vec2(1000, 500), 640}}) {
        setup.frameSize = frame;
        launchGame();
        EXPECT_EQ(visibleSize(), Vec2(1280, height));
    }
}

TEST_F(StartUp, AnUncaughtErrorIsLoggedAsItIsAndShownExceptOnWindows) {
    int breaks = 0;
    restart();
    deb.assign(std::function<void()>([&] { ++breaks; }));
    launch(options);
    raise("100%s wrong %d");
    EXPECT_THAT(console, Contains(testing::AllOf(HasSubstr("100%s wrong %d"), HasSubstr("MainTest.cpp"))));
    EXPECT_THAT(shownTexts(), ElementsAre(HasSubstr("100%s wrong %d")));
    EXPECT_EQ(breaks, 1);

    setup.platform = Platform::Windows;
    launchGame();
    raise("on Windows");
    EXPECT_TRUE(printed("on Windows"));
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(StartUp, AnEarlyErrorGetsASceneOfItsOwnAndTheHandlerNeedsNoFont) {
    writeFile("src/Config/tip.lua", "return {");
    launchGame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tip.lua")));
    EXPECT_THAT(shownTexts(), ElementsAre(HasSubstr("tip.lua")));

    ownPackage("ui");
    launchGame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tip.lua")));
    EXPECT_TRUE(printed("the error could not be shown"));
}

TEST_F(StartUp, WindowsLogsInSlicesAndToAFileIfThereIsAFolder) {
    setVariable("TZ", "UTC");
    tzset();
    setup.platform = Platform::Windows;
    const auto folder = ownPackage() / "log";
    launchGame();
    EXPECT_TRUE(printed("\\package\\log\\2018-05-24 15-20-25.log"));

    console.clear();
    for (const std::size_t length : {0, 6144, 6145})
        log("%s", std::string(length, 'x'));
    EXPECT_THAT(console, ElementsAre("", testing::SizeIs(6144), testing::SizeIs(6144), "x"));
    EXPECT_FALSE(fs::exists(folder));

    fs::create_directory(folder);
    now += 61s;
    log("two\nlines %d", 2);
    EXPECT_EQ(readFile(folder / "2018-05-24 15-20-25.log"), "[15-21-26] \ntwo\nlines 2\n");
    EXPECT_ERROR(log("%d", "text"), "%d");
}

TEST_F(StartUp, SettingsGetTheirDefaultsOnlyWhereTheyAreMissing) {
    launchGame();
    EXPECT_EQ(store().getString(setting::playerDevice), "522571");
    EXPECT_TRUE(store().getBool(setting::soundMusic));
    initUserDefault({{setting::soundMusic, false}, {setting::step, 3}, {setting::uname, "ann"}});
    store().flush();

    now += 5s;
    launchGame();
    const auto stored = [] {
        return std::tuple(store().getBool(setting::soundMusic), store().getFloat(setting::step),
                          store().getString(setting::uname), store().getString(setting::playerDevice));
    };
    EXPECT_EQ(stored(), std::tuple(false, 3, "ann", "522571"));
    resetUserDefault();
    restart();
    EXPECT_EQ(stored(), std::tuple(true, 0, "", "032571"));
    EXPECT_ERROR(initUserDefault({{"list", DataValue::Table{}}}), "保存未知的类型？");
}

} // namespace
} // namespace brenvale
