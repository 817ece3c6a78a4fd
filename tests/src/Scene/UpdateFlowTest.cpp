/*
 * Plays the game's update from the version check to the placed files against a test HTTP server,
 * and checks texts, console lines, the stored version and the data folder. A test sets what the
 * server answers, enters the scene that asks, then answers the boxes that open. Later calls to
 * serve change what the next request gets, so their order against those answers matters. Waits
 * with 0s of game time let downloads and unpacking run while the game's clock stands still, which
 * keeps the checks of pauses exact. The data folder outlives startGame, so a later run meets what
 * an earlier one left.
 */
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/Update.h"
#include "tests/support/UpdateTest.h"

#include <regex>

namespace brenvale {
namespace {

using support::zipArchive;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;
using Delivery = support::HttpServer::Delivery;

struct Browser : NativeSide {
    bool openUrl(const std::string& url) override { return !opened.emplace_back(url).empty(); }

    std::vector<std::string> opened;
};

struct Updating : UpdateTest {
    Updating() { setup.nativeSide = browser; }

    void enter(std::string_view scene = "SceneLogin") {
        startGame();
        openScene(scene);
    }

    /// An archive of exactly that size.
    static std::string padded(support::ZipEntry entry, std::size_t size) {
        // The archive is built once with empty padding to learn its overhead, then filled with the
        // difference. The size comes out exact only while each byte of padding adds one byte to
        // the archive, and it must not be below the bare size, or the unsigned subtraction wraps.
        const auto bare = zipArchive({entry, {"res/padding"}}).size();
        return zipArchive({entry, {"res/padding", std::string(size - bare, ' ')}});
    }

    /// The playing time and the height of the start screen's logo, as the battle shows them.
    std::pair<std::string, float> lookAtTheBattle() {
        play(1s);
        const float logoHeight = node("logo_1")->size().y;
        continueWith("Button_2");
        return {label("AtlasLabel_1"), logoHeight};
    }

    const std::shared_ptr<Browser> browser = std::make_shared<Browser>();
};

TEST_F(Updating, TwoPackagesChangeTheBattleUntilARepairOrANewBuild) {
    auto levels = files().read("Config/level.lua");
    // Both texts are 13 characters long, and the new one no longer matches, so the search ends
    // after the last row.
    for (auto at = levels.find("gameTime = 45"); at != levels.npos; at = levels.find("gameTime = 45"))
        levels.replace(at, 13, "gameTime = 78");
    const auto second = padded({"res/image/logo.png", files().read("other/transparent.png")}, 524'288);
    const auto update = [&] {
        // 1,048,576 and 524,288 bytes make the 1.50 MB of the box's text. The second package is
        // held halfway, at 0.25 of 0.50 MB, so that the state before the end can be checked.
        publish({padded({"src/Config/level.lua", levels}, 1'048'576), second});
        server.serve("/p/1.2.zip", {.body = second, .delivery = Delivery::Held});
        openScene("SceneLogin");
        answer("发现更新, 此次将更新1.50M!", "btnSure");
    };
    // The board's clock shows one second less than the table: 45 gives 44 and 78 gives 77. The
    // second number is the logo's height, which is 2 with the transparent picture.
    const std::pair<std::string, float> packaged{"44", 520}, updated{"77", 2};

    startGame();
    update();
    // The version from before the update stands until the last package is kept.
    waitForText("当前文件个数:2/2\n当前文件大小:0.25/0.50 MB\n当前总计:1.25/1.50 MB\n当前版本:1.0");
    // A new Store reads the file itself, so this is what a restart would find, whatever the
    // running game holds in memory.
    EXPECT_EQ(Store(dataDir / "settings.json").getString("VERSION_ID"), "1.0");
    EXPECT_TRUE(printed("当前文件个数:1/2"));
    server.release("/p/1.2.zip");
    waitUntil([&] { return printed("更新完毕"); }, 0s);
    EXPECT_EQ(Store(dataDir / "settings.json").getString("VERSION_ID"), "1.2") << "it is flushed at once";
    // The wait above passed no game time, so this ends 1990 ms after the update did, and the login
    // scene must still stand.
    play(1990ms);
    EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneLogin");
    waitForScene("SceneBattle");
    EXPECT_EQ(lookAtTheBattle(), updated);

    openScene("SceneLogin");
    waitUntil([&] { return printed("更新完成"); }, 0s);
    EXPECT_THAT(shownTexts(), Contains("当前版本:1.2"));
    soundManager->closeMusic();
    tapText("修复游戏");
    waitForScene("SceneBattle");
    EXPECT_EQ(lookAtTheBattle(), packaged);
    EXPECT_EQ(Update::getLocalVersion(), "1.0");
    EXPECT_TRUE(soundManager->isOpenMusic());
    EXPECT_THAT(dataFiles(), ElementsAre("settings.json"));

    giveAddresses();
    startGame();
    update();
    waitUntil([] { return Update::getLocalVersion() == "1.2"; }, 0s);
    startGame();
    EXPECT_EQ(lookAtTheBattle(), updated);
    // Another stamp stands for a new build: its start drops the placed files and the stored
    // version, while the downloaded archive stays.
    options.versionFlag = "a later build";
    setup.platform = Platform::Windows;
    startGame();
    EXPECT_EQ(lookAtTheBattle(), packaged) << "on Windows as everywhere";
    EXPECT_EQ(Update::getLocalVersion(), "1.0");
    EXPECT_THAT(dataFiles(), Contains("Download/1.2.zip"));
}

TEST_F(Updating, LevelsThatNameNoBoardAreSetAsideAfterTwoRunsThatPressedStart) {
    const auto levels = std::regex_replace(files().read("Config/level.lua"), std::regex(R"(mapName = "[^"]*")"),
                                           R"(mapName = "nowhere")");
    publish({zipArchive({{"src/Config/level.lua", levels}})});
    enter();
    answer("发现更新", "btnSure");
    waitForScene("SceneBattle");
    const auto pressStart = [&] {
        play(1s);
        continueWith("Button_2");
        // Taking the errors also keeps the fixture's destructor from failing the test for them.
        return takeErrors();
    };
    const auto noBoard = ElementsAre(testing::HasSubstr("地图文件不存在，是不是忘记拷贝地图到工程了？"));
    EXPECT_THAT(pressStart(), noBoard);
    startGame();
    EXPECT_THAT(pressStart(), noBoard) << "one run that meets an error costs nothing";
    EXPECT_EQ(Update::getLocalVersion(), "1.1");

    // Two runs in a row have now met an error, and the third start acts on that, so its board
    // loads from the packaged levels again.
    startGame();
    EXPECT_TRUE(printed("the last 2 runs in a row met an error after their first scene or ended without being closed, "
                        "so the downloaded content is removed"));
    EXPECT_THAT(pressStart(), testing::IsEmpty());
    EXPECT_TRUE(runningBoard());
    EXPECT_EQ(Update::getLocalVersion(), "1.0");
}

TEST_F(Updating, ARepairInTheMiddleOfPlacingAPackageLeavesTheFoldersEmpty) {
    // Placing thousands of files takes a while. The build has no stamp, so that the install check of the start after
    // the repair finds the stamp that the repair stored and removes nothing itself.
    options.versionFlag = "";
    store().setString(setting::versionFlag, "");
    store().flush();
    // Wine writes each staged file through to the disk slowly, so there fewer take as long.
    const int files = engine::underWine() ? 1000 : 4000;
    std::vector<support::ZipEntry> entries;
    for (int file = 0; file < files; ++file)
        entries.push_back({fmt::format("res/{}", file), "!"});
    publish({zipArchive(entries)});
    enter();
    answer("发现更新", "btnSure");
    // The first file in place shows that placing has begun, with many others still to come when
    // the repair is pressed.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(dataDir / "res/0"); }, 0s));
    tapText("修复游戏");
    waitForScene("SceneBattle");
    EXPECT_THAT(dataFiles(), ElementsAre("settings.json"));
}

TEST_F(Updating, TheStatusPlateLeavesTheTitleClearWhileCheckingAndDownloadingAtEveryHeight) {
    const auto expectClear = [&] {
        std::optional<Rect> title, plate;
        // The title is the text that begins with this character; the plate is an image that is the
        // first child of a text. The cast also takes the null pointer of a childless text and
        // gives null.
        for (const auto& text : allOf<Text>(*scene()))
            if (text->text().starts_with("登"))
                title = text->worldBounds();
            else if (const auto image = text->children().empty() ? nullptr : text->children().front();
                     std::dynamic_pointer_cast<ImageView>(image))
                plate = image->worldBounds();
        ASSERT_TRUE(title && plate);
        EXPECT_FALSE(plate->overlaps(*title));
    };
    const auto archive = zipArchive({{"res/news", "!"}});
    for (const float height : {576.0f, 720.0f, 960.0f}) {
        SCOPED_TRACE(height);
        setup.frameSize = {1280, height};
        // The failed check leaves its box open, so the checking text and its plate stay on screen
        // to be measured.
        server.serve("/version.json", {.status = 404});
        enter();
        ASSERT_TRUE(waitForText("获取服务器版本错误!"));
        EXPECT_THAT(shownTexts(), Contains("正在检测更新！"));
        expectClear();

        const auto path = fmt::format("/p/{}.zip", height);
        server.serve(path, {.body = archive, .delivery = Delivery::Held});
        // The doubled braces print as single ones. The file names the newest version, then lists
        // under that version the package's address and its size in bytes.
        server.serve("/version.json",
                     {fmt::format(R"({{"version": "1.1", "1.1": ["{}", {}]}})", server.url(path), archive.size())});
        answer("获取服务器版本错误!", "btnSure");
        answer("发现更新", "btnSure");
        ASSERT_TRUE(waitForText("当前文件个数:1/1"));
        expectClear();
    }
}

TEST_F(Updating, EachAnswerThatGivesUpEndsTheGameInItsOwnWay) {
    // AtOnce means that the game has ended by the time the answer returns, NextFrame that it takes
    // one more frame.
    enum class Ends { Never, AtOnce, NextFrame };
    // These bytes are no archive, so one offer serves both the cases that refuse it and those that
    // meet the unpacking error.
    const auto offer = [&] { publish({"no archive"}); };
    const auto newMajor = [&] { server.serve("/version.json", {R"({"version": "2.0"})"}); };
    const auto outage = [&] { server.serve("/version.json", {.status = 503}); };
    const struct {
        std::function<void()> serve;
        std::string_view scene, box, button;
        Ends ends;
        int pagesOpened;
    } cases[] = {
        {outage, "SceneLogin", "获取服务器版本错误!", "btnCancel", Ends::AtOnce, 0},
        {newMajor, "SceneLogin", "大版本更新，请重新下载！", "btnClose", Ends::NextFrame, 1},
        {offer, "SceneLogin", "发现更新", "btnClose", Ends::NextFrame, 0},
        {offer, "SceneTest3", "发现更新", "btnCancel", Ends::AtOnce, 0},
        {offer, "SceneLogin", "解压文件出错！", "btnCancel", Ends::NextFrame, 1},
        {offer, "SceneLogin", "解压文件出错！", "btnClose", Ends::Never, 0},
    };
    for (const auto& [serve, scene, box, button, ends, pagesOpened] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", scene, box, button));
        serve();
        browser->opened.clear();
        enter(scene);
        if (box == "解压文件出错！")
            answer("发现更新", "btnSure");
        answer(box, button);
        EXPECT_EQ(director().hasEnded(), ends == Ends::AtOnce);
        frame();
        EXPECT_EQ(director().hasEnded(), ends != Ends::Never);
        EXPECT_EQ(browser->opened, std::vector<std::string>(pagesOpened, CHANNEL_URL));
    }
}

TEST_F(Updating, EveryFailureCanBeRetriedAndDownloadsPauseEverLonger) {
    enter();
    // The first check must meet the server before there is anything to find.
    waitUntil([&] { return server.requestCount("/version.json") == 1; }, 0s);
    publish({"no archive"});
    answer("获取服务器版本错误!", "btnSure");
    answer("发现更新", "btnSure");
    waitForText("解压文件出错！");
    server.serve("/p/1.1.zip", {.status = 500});
    answer("解压文件出错！", "btnSure");

    for (int failures = 1; const auto pause : {1s, 2s, 4s, 8s, 16s, 30s, 30s}) {
        waitUntil([&] { return timesPrinted("错误回调") == failures; }, 0s);
        // After the seventh failure a good archive takes the place of the error, so the attempt
        // after the last pause succeeds.
        if (failures == 7)
            publish({zipArchive({{"res/news", "!"}})});
        play(pause - 100ms, 100ms);
        // One request brought the bytes that could not be unpacked, and each failure adds one, so
        // 2 are expected after the first failure. With 100 ms of the pause left, no further
        // request may have come.
        EXPECT_EQ(server.requestCount("/p/1.1.zip"), 1 + failures++);
        play(100ms, 100ms);
    }
    waitUntil([&] { return printed("更新完毕"); }, 0s);
    EXPECT_EQ(Update::getLocalVersion(), "1.1");
}

TEST_F(Updating, AVersionFileThatDoesNotComeWithinHalfAMinuteIsGivenUpAndAskedForAgain) {
    server.serve("/version.json", {.body = R"({"version": "1.0"})", .delivery = Delivery::Held});
    enter();
    // Half a minute of game time passes in a moment, which a busy machine may not give the request to reach the server.
    waitUntil([&] { return server.requestCount("/version.json") == 1; }, 0s);
    play(29s, 100ms);
    EXPECT_THAT(shownTexts(), AllOf(Contains("正在检测更新！"), Not(Contains("获取服务器版本错误!"))));
    play(1s, 100ms);
    EXPECT_THAT(shownTexts(), Contains("获取服务器版本错误!"));

    server.serve("/version.json", {R"({"version": "1.0"})"});
    answer("获取服务器版本错误!", "btnSure");
    waitUntil([&] { return printed("更新完成"); }, 0s);
    // The first answer comes only now, after the retry has finished. It must start nothing: no
    // third request, and the version line stays printed once.
    server.release("/version.json");
    play(1s);
    EXPECT_EQ(server.requestCount("/version.json"), 2);
    EXPECT_EQ(timesPrinted("当前版本："), 1);
}

TEST_F(Updating, ARunWhoseSceneIsLeftFallsSilent) {
    server.serve("/version.json", {.body = R"({"version": "2.0"})", .delivery = Delivery::Held});
    enter();
    EXPECT_THAT(shownTexts(), Contains("正在检测更新！"));
    // The player leaves before the answer comes; the answer is still printed, but opens no box.
    tapText("进入游戏");
    server.release("/version.json");
    waitUntil([&] { return printed("当前版本：\t2.0"); }, 0s);
    EXPECT_FALSE(layoutManager->getTopName());

    // The change closes the box, and that must not count as the player's answer.
    waitForScene("SceneMain");
    openScene("SceneLogin");
    waitForText("大版本更新");
    openScene("SceneMain");
    EXPECT_FALSE(director().hasEnded());
}

TEST_F(Updating, TheDownloadScenesButtonsTryEachOperation) {
    publish({});
    server.serve("/text", {"some words"});
    server.serve("/images/aaaaa.jpg", {files().read("image/backdrop.jpg")});
    enter("SceneTest3");
    waitForText("进入游戏");
    EXPECT_THAT(music(), ElementsAre("sound/bg4.mp3"));
    // printed() searches the console's lines from earlier steps too, so each call needs a line
    // that no step before it has printed.
    const auto expectLineAfter = [&](std::string_view button, std::string_view line) {
        tap(button);
        waitUntil([&] { return printed(line); }, 0s);
    };

    expectLineAfter("buttonTest3", "错误回调");
    expectLineAfter("buttonTest4", "解压失败");
    // Until now nothing was served here, so the download failed and there was nothing to unpack;
    // from here both buttons succeed.
    server.serve("/xxxx.zip", {zipArchive({{"res/inside", "!"}})});
    expectLineAfter("buttonTest3", "完成回调");
    expectLineAfter("buttonTest4", "解压完毕");
    EXPECT_TRUE(printed("进度回调"));

    tap("buttonTest2");
    waitForText("some words");
    tap("buttonTest2");
    EXPECT_THAT(shownTexts(), ElementsAre("进入游戏"));

    tap("buttonTest1");
    tap("buttonTest1");
    waitUntil([] { return !scene()->find("webImageDefaultName"); }, 0s);
    EXPECT_THAT(dataFiles(), testing::IsSupersetOf({"Download/xxxx.zip", "Download/res/inside", "webImage/aaaaa.jpg"}));
}

} // namespace
} // namespace brenvale
