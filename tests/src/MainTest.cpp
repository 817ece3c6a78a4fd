/*
 * Starts the game again and again over a prepared folder and checks what each start loads, logs,
 * shows and removes. Files below dataDir take the place of packaged ones, and small mark files
 * there tell a start how the runs before it ended. Most tests therefore go in pairs: one run fails
 * or is killed, and the next must remove the downloaded content or rightly leave it. The order of
 * writing, starting and taking errors matters, since a start after a failed one deletes files that
 * were written before it.
 */
#include "engine/io/Files.h"
#include "engine/io/PendingFile.h"
#include "engine/io/Store.h"
#include "engine/io/Zip.h"
#include "src/Public/Log.h"
#include "src/Public/Update.h"
#include "src/Public/UserDefault.h"
#include "tests/support/GameTest.h"
#include "tests/support/Killed.h"
#include "tests/support/ZipArchive.h"

#include <cstdlib>
#include <fstream>

namespace brenvale {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds two tools to the game fixture: a package folder that a test can alter, and a way to raise
// an error as if it had escaped from the game.
struct StartUp : GameTest {
    /// A package that the test may change: links to the real one's folders, except those left out.
    fs::path ownPackage(std::string_view leftOut = "") {
        const auto package = dataDir / "package";
        fs::create_directories(package / "res");
        // These two folders are linked whole, while res is linked entry by entry below, so that
        // one entry can be left out.
        for (const auto* folder : {"lib", "src"})
            placeLink(setup.packageRoot / folder, package / folder);
        for (const auto& entry : fs::directory_iterator(setup.packageRoot / "res"))
            if (entry.path().filename() != leftOut)
                placeLink(entry, package / "res" / entry.path().filename());
        // Changes the root that later starts read from. It is also the root the links above are
        // made from, so call this once in a test.
        return setup.packageRoot = package;
    }

    // Throws inside guarded, the way an uncaught error takes. It also checks that this was the
    // only error, and takes it, so that later checks start without any.
    void raise(const std::string& message) {
        guarded([&] { throw Error(message); });
        EXPECT_THAT(takeErrors(), ElementsAre(message));
    }
};

TEST_F(StartUp, WiresTheModulesInOrderAndSealsTheNames) {
    launchGame();
    // The order is part of what is checked: a module that moves ahead of one it relies on fails
    // here.
    std::vector<std::string_view> expected{"Public.Log",
                                           "Public.UpdateRun",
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
    // Other modules may load in between. They are dropped from the list, while the order of the
    // rest and any name loaded twice stay visible.
    std::erase_if(loaded, [&](auto name) { return std::ranges::count(expected, name) == 0; });
    EXPECT_EQ(loaded, expected);

    constexpr Global<int> stray{"stray"};
    // After the start no new global name may be assigned, so a mistyped one raises an error that
    // names it.
    EXPECT_ERROR(stray.assign(1), "stray");
    EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneBattle");
}

TEST_F(StartUp, EveryScreenIsFittedByWidth) {
    // The width is scaled to 1280 and the height follows: 1024 x 768 grows by 1.25 to a height of
    // 960, and 1000 x 500 by 1.28 to 640.
    for (const auto& [frame, height] : {std::pair{Vec2(1024, 768), 960}, {Vec2(1000, 500), 640}}) {
        setup.frameSize = frame;
        launchGame();
        EXPECT_EQ(visibleSize(), Vec2(1280, height));
    }
}

TEST_F(StartUp, AnUncaughtErrorIsLoggedAsItIsAndShownExceptOnWindows) {
    int breaks = 0;
    restart();
    // Assigned between restart and launch, because the start seals the global names. This is why
    // launchGame is not used here.
    deb.assign(std::function<void()>([&] { ++breaks; }));
    launch(options);
    // The percent signs must come out unchanged, which shows that the message is not taken for a
    // format string.
    raise("100%s wrong %d");
    EXPECT_THAT(console, Contains(testing::AllOf(HasSubstr("100%s wrong %d"), HasSubstr("MainTest.cpp"))));
    EXPECT_THAT(shownTexts(), ElementsAre(HasSubstr("100%s wrong %d")));
    EXPECT_EQ(breaks, 1);

    // On Windows the error goes to the log, but no text appears on the screen.
    setup.platform = Platform::Windows;
    launchGame();
    raise("on Windows");
    EXPECT_TRUE(printed("on Windows"));
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(StartUp, AnEarlyErrorGetsASceneOfItsOwnAndTheHandlerNeedsNoFont) {
    // An unclosed table, in a module that is read before any scene exists to show the error on.
    writeFile("src/Config/tip.lua", "return {");
    launchGame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tip.lua")));
    EXPECT_THAT(shownTexts(), ElementsAre(HasSubstr("tip.lua")));

    // The start after a failed one has dropped the downloaded content, so it is written again.
    launchGame();
    writeFile("src/Config/tip.lua", "return {");
    // Without the font folder the error cannot be drawn. The handler must then log this instead of
    // failing itself.
    ownPackage("font");
    launchGame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tip.lua")));
    EXPECT_TRUE(printed("the error could not be shown"));
}

TEST_F(StartUp, TheOverlaysFontIsOneThatAPackageMayReplace) {
    // Read while packageRoot is still the real package, since the last case leaves this folder out
    // of its own one.
    const auto font = readFile(setup.packageRoot / "res/font/default.ttf");
    const struct {
        std::string_view name;
        std::optional<std::string> own;
        bool packaged;
    } cases[] = {{"the shipped font", std::nullopt, true},
                 // The game's own font shows what a download's broken one cannot.
                 {"a download's broken font", "no font", true},
                 // With the game's own font left out of the package, only the download's can show it.
                 {"a download's font alone", font, false}};
    for (const auto& [name, own, packaged] : cases) {
        SCOPED_TRACE(name);
        if (!packaged)
            ownPackage("font");
        launchGame();
        // Without the game's own font the loading scene cannot be laid out, which is not what is tried here.
        takeErrors();
        // Once the start has begun, which removes what an earlier failed start left.
        fs::remove_all(dataDir / "res");
        // An empty own means that nothing was downloaded, so the packaged font has to serve.
        if (own)
            writeFile("res/ui/font/default.ttf", *own);
        // Drops what the start logged, so that the last check concerns the overlay alone.
        console.clear();
        raise("the error");
        EXPECT_THAT(shownTexts(), ElementsAre(HasSubstr("the error")));
        EXPECT_FALSE(printed("the error could not be shown"));
    }
}

TEST_F(StartUp, AStartThatADownloadsBrokenFontFailedShowsItsErrorInTheGamesOwnFont) {
    // This font fails the start, and the one in res/ui/font would fail the overlay that reports
    // it. Both are broken so that only the packaged font can show the error.
    writeFile("res/font/default.ttf", "no font");
    writeFile("res/ui/font/default.ttf", "no font");
    launchGame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("default.ttf")));
    EXPECT_THAT(shownTexts(), ElementsAre(HasSubstr("default.ttf")));
    EXPECT_TRUE(printed("the overlay falls back to the packaged font"));
    EXPECT_FALSE(printed("the error could not be shown"));
}

TEST_F(StartUp, AfterAStartThatABrokenPackageFailedTheNextRunsOnThePackagedFiles) {
    // The first scene's layout as it is, but padded beyond what a layout may be.
    const auto layout = "res/csb/scene/SceneBattle.csb";
    // Adds 300 << 10 = 307,200 spaces to a layout that is otherwise intact.
    const auto swollen = readFile(setup.packageRoot / layout) + std::string(300 << 10, ' ');
    const std::pair<std::string, std::string> packages[] = {
        {"src/Config/level.lua", "return {"}, {layout, "{"}, {layout, swollen}, {"res/image/bg5.jpg", "none"}};
    // Counts the failed starts over all cases, because the console is not cleared between them.
    for (int failed = 0; const auto& [file, broken] : packages) {
        SCOPED_TRACE(file);
        writeFile(file, broken);
        // A setting of the player's, which must survive the removal of the downloaded content.
        store().setString(setting::uname, "ann");
        // Must fall back to 1.0 together with the content, since the files of 1.3 are then gone.
        Update::setLocalVersion("1.3");
        launchGame();
        std::vector<std::string> errors;
        // Some faults show only after a few frames, when the scene is built. Each turn moves the
        // new errors into the list and then tests it, for at most 5 seconds.
        waitUntil([&] { return std::ranges::move(takeErrors(), back_inserter(errors)), !errors.empty(); }, 5s);
        EXPECT_THAT(errors, Contains(HasSubstr(textOf(pathOf(file).filename()))));
        // The manager may not exist if the start failed early, so find() is asked first.
        EXPECT_FALSE(sceneManager.find() && sceneManager->hasOpenedAScene());

        launchGame();
        EXPECT_TRUE(waitForScene("SceneBattle"));
        EXPECT_THAT(takeErrors(), IsEmpty());
        // The line appears once for each failed start and not for the good ones, so the total
        // equals failed.
        EXPECT_EQ(timesPrinted("the last start failed before its first scene opened"), ++failed);
        EXPECT_FALSE(fs::exists(dataDir / "src") || fs::exists(dataDir / "res"));
        EXPECT_EQ(store().getString(setting::uname), "ann");
        EXPECT_EQ(Update::getLocalVersion(), "1.0");
    }
    // Follows a good start, so it must not print the line again: the count stays at the number of
    // cases.
    launchGame();
    EXPECT_EQ(timesPrinted("the last start failed"), std::ssize(packages));
}

TEST_F(StartUp, AStartRemovesWhatAKilledRunLeftBeforeItReadsAnything) {
    if (!support::canKill)
        GTEST_SKIP() << support::noKilling;
    // This file and the finished 1.2.zip must outlast everything that follows.
    writeFile("res/tip.txt", "kept");
    writeFile("Download/1.2.zip", "kept");
    // Ends the run with three files begun and none of them put in its place.
    support::killWhile([&] {
        for (const auto* name : {"settings.json", "Download/1.3.zip", "webImage/a.png"})
            PendingFile(dataDir / name).write("partial");
        support::dieNow();
    });
    // A package whose last file would break the start, killed while it is placed.
    std::vector<support::ZipEntry> entries{{"res/tip.txt", "new"}};
    for (int file = 0; file < 100; ++file)
        entries.push_back({fmt::format("res/filler/{}", file), "x"});
    // Placed last. If it ever got into its place, it would break the next start, so an update that
    // is half done must be undone and not completed.
    entries.push_back({"src/Config/level.lua", "return {"});
    const auto archive = pathOf(writeFile("Download/1.3.zip", support::zipArchive(entries)));
    // The first entry is in place and the last is not, which holds only in the middle of the
    // placing.
    const auto isHalfPlaced = [&] {
        return readFile(dataDir / "res/tip.txt") == "new" && !fs::exists(dataDir / "src/Config/level.lua");
    };
    support::killWhile([&] {
        // Dies in the midst of the 100 filler files, with entries placed before it and others
        // still to come.
        support::dieBeforeRenamingOnto(dataDir / "res/filler/50");
        unzip(archive, dataDir, [] { return false; });
    });
    // Without this state the checks below would pass even if a start undid nothing.
    ASSERT_TRUE(isHalfPlaced());

    launchGame();
    EXPECT_TRUE(waitForScene("SceneBattle"));
    EXPECT_THAT(takeErrors(), IsEmpty());
    std::vector<std::string> left;
    // Lists the whole tree, so that any leftover fails the test, be it a partial file, a scratch
    // folder or one of the fillers.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir))
        left.push_back(textOf(entry.path().lexically_relative(dataDir)));
    EXPECT_THAT(left,
                testing::UnorderedElementsAre("settings.json", "res", "res/tip.txt", "Download", "Download/1.2.zip",
                                              "Download/1.3.zip", "webImage", ".started-runs"));
    // The package had already put "new" here. The old text must return, not just the new one
    // vanish.
    EXPECT_EQ(readFile(dataDir / "res/tip.txt"), "kept");
}

TEST_F(StartUp, AStartRemovesOnlyWhatTheGamesOwnWritesCanHaveLeft) {
    // A list of placed files in the form the game writes. The placing.json among the player's
    // files has the same name but not this form.
    const auto staged = R"({"folders": [], "files": [[0, "res/tip.txt", false]]})";
    // Of the forms that writing, placing and probing leave, and where the game writes them.
    for (const auto* left :
         {"settings.json.pending-Ab12Cd", ".starting.pending-xY12zz", "Download/1.3.zip.pending-Ab12Cd",
          "webImage/face.png.pending-Ab12Cd", ".unpacking-Qw12Er/new0", ".unpacking-Qw12Er/new1.pending-Ab12Cd",
          ".unpacking-Zx34Cv/placing.json", "Download/.unpacking-Zx34Cv/old3"})
        writeFile(left, left == std::string_view(".unpacking-Zx34Cv/placing.json") ? staged : "left");
    // The player's, of names that look alike.
    const std::vector<std::string> players{"notes.txt.pending-ABC123",      "settings.json.pending-ABC12",
                                           "settings.json.pending-ABC1234", ".unpacking-notes/notes.txt",
                                           ".unpacking-Ab12Cd/notes.txt",   ".unpacking-Ab12Cd/placing.json"};
    // The first has a fitting ending of six characters, but on a name the game does not write. The
    // next two end in five and seven characters. The last three lie in folders named like scratch
    // folders but hold files the game would not have left there.
    for (const auto& file : players)
        writeFile(file, "mine");
    fs::create_directory(dataDir / ".unpacking-Ef56Gh");
    // A folder that bears the name of a partial file. The game leaves such names on files only, so
    // this one has to stay.
    fs::create_directory(dataDir / "settings.json.pending-Ij78Kl");

    launchGame();
    EXPECT_TRUE(waitForScene("SceneBattle"));
    std::vector<std::string> left;
    // Counts files alone. The two folders made above are checked on their own at the end.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir))
        if (entry.is_regular_file())
            left.push_back(textOf(entry.path().lexically_relative(dataDir)));
    // The start adds nothing of its own beyond the settings, and each of the player's files must
    // still be there.
    auto expected = players;
    expected.emplace_back("settings.json");
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));
    EXPECT_FALSE(fs::exists(dataDir / ".unpacking-Ef56Gh")) << "an empty scratch folder holds nothing of the player's";
    EXPECT_TRUE(fs::is_directory(dataDir / "settings.json.pending-Ij78Kl"));
}

TEST_F(StartUp, AfterAStartThatARootFileFailedTheNextRemovesWhatHidesTheGamesFilesAndPlays) {
    // The server addresses are read before the install check, which would remove such a file.
    const std::pair<std::string, std::string> broken[] = {{"Config.lua", "return {"},
                                                          {"Config.lua", "return {GAME_LOGIN_SERVER_PORT = {}}"}};
    // One file cannot be parsed, the other can but holds a table where a text belongs. Both fail
    // before the first scene.
    for (const auto& [file, text] : broken) {
        SCOPED_TRACE(text);
        writeFile(file, text);
        // Lies in the same folder but hides no file of the game, so it must survive the clearing.
        writeFile("notes.txt", "mine");
        launchGame();
        std::vector<std::string> errors;
        // Collects errors over several frames, for at most 5 seconds, until the first arrives.
        waitUntil([&] { return std::ranges::move(takeErrors(), back_inserter(errors)), !errors.empty(); }, 5s);
        EXPECT_THAT(errors, Contains(HasSubstr("Config")));
        EXPECT_FALSE(sceneManager.find() && sceneManager->hasOpenedAScene());

        launchGame();
        EXPECT_TRUE(waitForScene("SceneBattle"));
        EXPECT_THAT(takeErrors(), IsEmpty());
        // Only the file that hid the game's own is removed, which lets this start get through.
        EXPECT_FALSE(fs::exists(dataDir / file));
        EXPECT_EQ(readFile(dataDir / "notes.txt"), "mine");
    }
    // Likewise after two starts that never reached their first scene.
    writeFile("Config.lua", "return {");
    // The mark counts the starts that ended before their first scene. Here it is written by hand
    // in place of two such starts.
    writeFile(".starting", "2\n");
    launchGame();
    EXPECT_TRUE(waitForScene("SceneBattle"));
    EXPECT_FALSE(fs::exists(dataDir / "Config.lua"));
}

TEST_F(StartUp, AnErrorAfterTheFirstSceneThatNamesADownloadedFileSetsTheContentAsideAtTheNextStart) {
    const std::string picture = "res/Map/MapResources/background.jpg";
    // Captured by reference below, so a later assignment moves both the file that is written and
    // the one that is looked for.
    std::string root;
    // Puts a download in place, starts, causes the fault once the first scene is open, and starts
    // again. Returns whether the download is still there, so false means that the content was set
    // aside.
    const auto startWith = [&](const std::function<void()>& fault) {
        writeFile(root + "res/tip.txt", "downloaded");
        startGame();
        fault();
        EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneBattle");
        launchGame();
        EXPECT_TRUE(waitForScene("SceneBattle"));
        return fs::exists(dataDir / root / "res/tip.txt");
    };

    // The start button builds the board, which shows the picture.
    EXPECT_FALSE(startWith([&] {
        // Written only after the start, so the first scene opens undisturbed and the damage is met
        // when the board is built.
        writeFile(picture, "damaged");
        play(1s);
        tap("Button_2");
        frame(1ms);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("background.jpg")));
    }));
    EXPECT_TRUE(printed(fmt::format("the last run failed after its first scene had opened, on the downloaded file {}, "
                                    "so the downloaded content is removed",
                                    picture)));
    EXPECT_EQ(Update::getLocalVersion(), "1.0");

    // By its full path, in a root whose name holds a space.
    root = "a folder/";
    // The space matters: a search that splits the message at spaces would cut this path in two.
    setup.writableRoot = dataDir / root;
    EXPECT_FALSE(
        startWith([&] { raise(fmt::format("cannot read {}: cut off", writeFile(root + picture, "damaged"))); }));

    // Each form in which the readers name a file: as the game asked for it, as a module, inside a longer message.
    root.clear();
    // Back to the plain root, where the relative names in the following messages belong.
    setup.writableRoot = dataDir;
    // Each entry pairs a downloaded file with a message that refers to it. Dots and slashes, a
    // missing .lua ending, tabs, quotes and several lines around the name must not hide it.
    const struct {
        std::string file, message;
    } forms[] = {
        {"src/Config.lua", "Config is malformed: expected a text"},
        {"src/Config/level.lua", "Config.level is malformed: row 3 bears another id"},
        {"src/Config/level.lua", "Config/level.lua: line:1: unexpected symbol near <eof>"},
        {"src/Config/Map/test.lua", "Config/Map/test is malformed: expected a number"},
        {"src/Config/Map/test.lua", "Config.Map.test is malformed: expected a number"},
        {"res/csb/scene/SceneBattle.csb", "cannot read the layout csb/scene/SceneBattle.csb: \"x\" is no colour"},
        {"res/image/bg5.jpg", "image image/bg5.jpg: cut off or damaged"},
        {"res/plist/ui.plist", "atlas plist/ui.plist: \"frames\" is no dictionary"},
        {"res/sound/button.mp3", "cannot play\tsound/button.mp3\tdamaged"},
        {"res/spine/erha1.atlas", "skeleton spine/erha1.json: atlas spine/erha1.atlas: region 2 is malformed"},
        {"res/Sprite3DTest/orc.c3b", "model Sprite3DTest/orc.c3b: it is no binary glTF: bad magic"},
        {"res/Map/test.tmx", "map Map/test.tmx: a layer's cells do not unpack"},
        {"src/Config/level.lua", "the board cannot start (Config.level is malformed: row 3)\nstack traceback:"},
    };
    // The files themselves are sound, so it is the message alone that puts the blame on them.
    for (const auto& [file, message] : forms) {
        SCOPED_TRACE(message);
        // A copy of the packaged file, which the start reads as it is.
        writeFile(file, readFile(setup.packageRoot / pathOf(file)));
        startGame();
        // The same file occurs in several cases, so an earlier line would otherwise satisfy the
        // check.
        console.clear();
        raise(message);
        // The blame is laid when the error occurs, while the removal waits for the next start.
        EXPECT_TRUE(printed(fmt::format("the downloaded file {} is broken, so the next start removes", file)));
        startGame();
        EXPECT_FALSE(fs::exists(dataDir / file));
    }

    // Errors that name the packaged files, or none, leave the downloads alone.
    for (const auto* message :
         {"image Map/MapResources/background.jpg: cut off", "../a folder/res/tip.txt: damaged", "nothing at all"})
        EXPECT_TRUE(startWith([&] { raise(message); })) << message;
}

TEST_F(StartUp, TwoRunsInARowThatWentWrongAfterTheirFirstSceneSetTheContentAside) {
    // The ways a run can end. For a killed run it matters whether the game was in front or in the
    // background at that moment.
    enum class End { Closed, Error, Killed, KilledInTheBackground, KilledBackFromTheBackground };
    using enum End;
    // Content is set aside after two bad runs in a row. An error counts, and so does being killed
    // in front. A closed run ends the row, and so does a kill in the background, so Error,
    // KilledInTheBackground, Error leaves the content alone.
    const struct {
        std::vector<End> runs;
        bool setAside;
    } cases[] = {
        {{Error}, false},
        {{Killed}, false},
        {{KilledInTheBackground, KilledInTheBackground}, false},
        {{Error, Closed, Error}, false},
        {{Error, Error}, true},
        {{Killed, Error}, true},
        {{Error, Killed}, true},
        {{Error, KilledInTheBackground, Error}, false},
        {{Error, KilledBackFromTheBackground}, true},
    };
    for (const auto& [runs, setAside] : cases) {
        SCOPED_TRACE(testing::PrintToString(runs));
        writeFile("res/tip.txt", "downloaded");
        console.clear();
        for (const auto end : runs) {
            startGame();
            if (end == Error)
                raise("a stray error");
            // Comes before the kill, so that the run has already noted that it is in the
            // background.
            if (end == KilledInTheBackground || end == KilledBackFromTheBackground)
                applicationDidEnterBackground();
            // Back in front, a kill counts again, which is why Error and then
            // KilledBackFromTheBackground sets the content aside.
            if (end == KilledBackFromTheBackground)
                applicationWillEnterForeground();
            // The other two ends need nothing here, as the next startGame ends the run in the
            // ordinary way.
            if (end != Closed && end != Error)
                killGame();
        }
        // The runs are judged at the start that follows them, so the result shows only after one
        // more.
        startGame();
        EXPECT_EQ(!fs::exists(dataDir / "res/tip.txt"), setAside);
        EXPECT_EQ(printed("the last 2 runs in a row met an error after their first scene or ended without being "
                          "closed, so the downloaded content is removed"),
                  setAside);
    }

    // Without downloaded content nothing is counted, and what is downloaded later starts a row of its own.
    for (int run = 0; run < 3; ++run) {
        startGame();
        raise("a stray error");
    }
    // The three errors before would be more than enough for a removal if they had been counted.
    writeFile("res/tip.txt", "downloaded");
    startGame();
    EXPECT_TRUE(fs::exists(dataDir / "res/tip.txt"));
}

TEST_F(StartUp, TheStartMarksAreOutsideInput) {
    // The game's root lies one level down, so that a file next to it is outside of what the game
    // may touch.
    setup.writableRoot = dataDir / "root";
    // Reads like a mark that blames res/tip.txt. If it were read through the link, the start would
    // log another reason than the expected one.
    const auto outside = writeFile("outside", "after the first scene\nres/tip.txt\n");
    // An empty logged stands for a mark that must not cost the downloaded content.
    const struct {
        std::string_view mark;
        std::function<void(const fs::path&)> place;
        std::string_view logged;
    } marks[] = {
        // Not read through a link, and only the link goes; where a test can make no link, a plain mark stands in.
        {".failed-start",
         [&](const fs::path& mark) {
             if (hasLinks)
                 placeLink(pathOf(outside), mark);
             else
                 ASSERT_FALSE(replaceFile(mark, "a failure\n"));
         },
         "the last start failed before its first scene opened, so"},
        {".failed-start", [](const fs::path& mark) { fs::create_directories(mark / "inside"); },
         "the last start failed before its first scene opened, so"},
        {".starting", [](const fs::path& mark) { ASSERT_FALSE(replaceFile(mark, "7\n")); },
         "the last 7 starts ended before their first scene opened"},
        // Too long to be read, or to be a count, still stands for one start.
        {".starting", [](const fs::path& mark) { ASSERT_FALSE(replaceFile(mark, std::string(5000, '9'))); }, ""},
        {".starting", [](const fs::path& mark) { ASSERT_FALSE(replaceFile(mark, "99999999999\n")); }, ""},
    };
    for (const auto& [name, place, logged] : marks) {
        SCOPED_TRACE(logged);
        // Also creates the root folder, which the mark needs.
        writeFile("root/res/tip.txt", "downloaded");
        console.clear();
        place(dataDir / "root" / name);
        launchGame();
        // The content goes exactly when a line is expected. The oversized counts stand for one
        // start, which is not enough to remove it.
        EXPECT_EQ(fs::exists(dataDir / "root/res/tip.txt"), logged.empty());
        EXPECT_TRUE(logged.empty() || printed(logged));
        EXPECT_TRUE(waitForScene("SceneBattle"));
        // symlink_status looks at the link itself. A plain exists would follow it and miss a link
        // whose target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / "root" / name)));
    }
    // Removing the mark must delete the link and leave its target alone.
    EXPECT_EQ(readFile(pathOf(outside)), "after the first scene\nres/tip.txt\n");
}

TEST_F(StartUp, WindowsLogsInSlicesAndToAFile) {
    // The log's file name and time stamps are in local time, so the zone is fixed to get the same
    // texts on every machine.
    setVariable("TZ", "UTC");
    tzset();
    setup.platform = Platform::Windows;
    // A log is written into the package folder, so the test uses one of its own and leaves the
    // real one as it is.
    const auto folder = ownPackage() / "log";
    fs::create_directory(folder);
    launchGame();
    EXPECT_TRUE(printed("\\package\\log\\2018-05-24 15-20-25.log"));

    console.clear();
    // Slices hold 6144 characters: 6144 fit into one line, 6145 make a second line with a single
    // x, and an empty text still gives one line.
    for (const std::size_t length : {0, 6144, 6145})
        log("%s", std::string(length, 'x'));
    EXPECT_THAT(console, ElementsAre("", testing::SizeIs(6144), testing::SizeIs(6144), "x"));

    // Removed so that the file holds only the next message. The log must create it again, still
    // under the name from the start.
    fs::remove(folder / "2018-05-24 15-20-25.log");
    // 15:20:25 plus 61 seconds gives the 15-21-26 in the stamp.
    now += 61s;
    log("two\nlines %d", 2);
    EXPECT_EQ(readFile(folder / "2018-05-24 15-20-25.log"), "[15-21-26] \ntwo\nlines 2\n");
    EXPECT_ERROR(log("%d", "text"), "%d");
}

TEST_F(StartUp, SettingsGetTheirDefaultsOnlyWhereTheyAreMissing) {
    launchGame();
    // Matches the last six digits of the clock's seconds read backwards: 1527175225 ends in
    // 175225, which gives 522571.
    EXPECT_EQ(store().getString(setting::playerDevice), "522571");
    EXPECT_TRUE(store().getBool(setting::soundMusic));
    // Called directly, this overwrites what is there: soundMusic was true. The next start must
    // then keep these values and not put its defaults over them.
    initUserDefault({{setting::soundMusic, false}, {setting::step, 3}, {setting::uname, "ann"}});
    store().flush();

    // Moves the clock, so that a device number made anew would differ from the stored one.
    now += 5s;
    launchGame();
    const auto stored = [] {
        return std::tuple(store().getBool(setting::soundMusic), store().getFloat(setting::step),
                          store().getString(setting::uname), store().getString(setting::playerDevice));
    };
    EXPECT_EQ(stored(), std::tuple(false, 3, "ann", "522571"));
    resetUserDefault();
    restart();
    // After the reset the defaults are back and the device number is new. The clock is 5 seconds
    // on, at 1527175230, whose last six digits read backwards are 032571.
    EXPECT_EQ(stored(), std::tuple(true, 0, "", "032571"));
    // A table is no kind of value that the settings can store, so it is refused with an error.
    EXPECT_ERROR(initUserDefault({{"list", DataValue::Table{}}}), "保存未知的类型？");
}

} // namespace
} // namespace brenvale
