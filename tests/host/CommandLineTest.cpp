/*
 * Starts the game as a process of its own with various options and environments, and judges it by
 * its exit status, its output and the files it leaves. Starts that must fail go through one
 * helper, which asks for status 1 and a single line of complaint. Starts that must work are
 * awaited until the battle is open and are then ended by a signal. Much of it concerns the data
 * folder: which folders the game accepts, and that a refused one stays exactly as it was.
 */
#include "engine/io/Files.h"
#include "tests/host/HostTest.h"

#include <array>
#include <csignal>
#include <functional>
#include <map>

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Every start of an earlier version stored these settings.
constexpr std::string_view earlierStore = R"({
  "VERSION_FLAG": "2026-12-20 10:00:00",
  "VERSION_ID": "1.2",
  "playerDevice": "520341",
  "pwd": "",
  "soundEffect": true,
  "soundMusic": false,
  "step": 0.0,
  "uname": ""
}
)";

struct CommandLine : HostTest {
    void expectRefusal(std::string_view reason, const Words& options, const Words& environment = {}) {
        SCOPED_TRACE(testing::PrintToString(options));
        auto game = start(options, environment);
        EXPECT_EQ(finish(game), 1);
        // The expression has to match the whole text, so a second line, such as a warning from a
        // library, fails here too.
        EXPECT_THAT(game.complaints(), testing::MatchesRegex("brenvale: [^\n]+\n"));
        EXPECT_THAT(game.complaints(), HasSubstr(reason));
    }

    /// Every path below the folder, with the contents of the files.
    static std::map<fs::path, std::string> listing(const fs::path& folder) {
        std::map<fs::path, std::string> listing;
        // Links to folders are not followed, while a link to a file is listed with the contents of
        // its target. A dangling link and an empty file both come out as empty text.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            listing[entry.path()] = entry.is_regular_file() ? readFile(entry) : "";
        return listing;
    }
};

TEST_F(CommandLine, HelpNeedsNoDisplayAndTouchesNothing) {
    // With this driver no window could open, so the help has to come before any video is set up.
    auto game = start({"--help"}, {"SDL_VIDEODRIVER=none-such"});
    EXPECT_EQ(finish(game), 0);
    EXPECT_THAT(game.output(), HasSubstr("--data-dir DIR"));
    EXPECT_FALSE(fs::exists(defaultStore.parent_path()));
}

TEST_F(CommandLine, ABadOptionIsOnePlainLine) {
    expectRefusal("--fast", {"--fast"});
    expectRefusal("--size needs a value", {"--size"});
    // An empty value counts as none at all.
    expectRefusal("--data-dir needs a value", {"--data-dir", ""});
    expectRefusal("SceneMoon", {"--scene", "SceneMoon"});
    // In order: no height, an empty height, a width of zero, a part too many, a width too large
    // and no number at all.
    for (const auto* size : {"800", "800x", "0x600", "800x600x2", "99999x600", "wide"})
        expectRefusal(size, {"--size", size});
}

TEST_F(CommandLine, NoDisplayOrNoContextIsOnePlainLine) {
    // Taken out of the test's own environment, so that the game has none to inherit. A Wayland
    // display is looked for in that folder, and the empty DISPLAY rules out X11.
    unsetenv("XDG_RUNTIME_DIR");
    expectRefusal("no display", {}, {"SDL_VIDEODRIVER=", "DISPLAY="});
    // Here the folder exists but holds no display's socket, which must end in the same complaint.
    expectRefusal("no display", {}, {"SDL_VIDEODRIVER=", "DISPLAY=", "XDG_RUNTIME_DIR=" + dataDir.string()});
    // The driver that draws nothing offers no GL at all.
    expectRefusal("no OpenGL ES 2 context: the driver offers no OpenGL; the game needs OpenGL ES 2.0. Updating the "
                  "graphics driver may bring it.\n",
                  {}, {"SDL_VIDEODRIVER=dummy"});
}

TEST_F(CommandLine, ADataFolderWhereTheGameCouldDeleteItselfOrSourcesIsRefused) {
    // On a copy, which a fault may ruin.
    const auto folder = install() / "lib/brenvale";
    executable = folder / "brenvale";
    // The roots below name the package or a place inside it in four ways: directly, by way of
    // "..", as a folder that doesn't exist yet and through a link. Comparing the paths as plain
    // text would miss some of them.
    fs::create_directory_symlink(folder / "package", dataDir / "link");
    for (const auto& root : {folder / "package", folder / "package/res/..", folder / "package/new", dataDir / "link"})
        expectRefusal("package", {"--data-dir", root});

    // This file is what makes the folder look like a source tree; it may be empty.
    writeFile("checkout/CMakeLists.txt", "");
    expectRefusal("checkout", {"--data-dir", dataDir / "checkout"});
    expectRefusal("cannot be written", {"--data-dir", writeFile("file", "")});

    // The installed folder becomes games/res, so the package now lies inside the data folder,
    // where before the data folder lay inside the package. Both directions have to be refused.
    fs::create_directory(dataDir / "games");
    fs::rename(folder, dataDir / "games/res");
    executable = dataDir / "games/res/brenvale";
    expectRefusal("package", {"--data-dir", dataDir / "games"});

    fs::remove_all(dataDir / "games/res/package");
    expectRefusal("package is missing", {});
}

TEST_F(CommandLine, AFolderThatHoldsTheUsersOwnFilesIsRefusedAndLeftAlone) {
    // The names that an earlier version's folder holds prove nothing: only the settings that it stored do.
    const std::pair<std::string_view, std::string> stores[] = {
        {"none", ""},
        {"other settings", R"({"soundMusic": false})"},
        {"empty", "{}"},
        {"no JSON", "soundMusic=false"},
        {"a kind that no store wrote", std::string(earlierStore).replace(earlierStore.find("0.0"), 3, "\"0\"")},
        {"nested too deeply", std::string(100'000, '[')},
        {"a link", ""}};
    // A store that would pass, outside the folders under test. The case "a link" leads to it, so
    // it is refused for being a link and not for its contents.
    writeFile("elsewhere/settings.json", earlierStore);
    for (const auto& [name, store] : stores) {
        SCOPED_TRACE(name);
        const auto home = dataDir / "homes" / name;
        // The folders bear names that the game uses itself, but their files are the user's. If the
        // game took the folder for its own, a clean-up could delete them.
        writeFile(textOf(home / "src/main.c"), "mine");
        writeFile(textOf(home / "res/picture.png"), "mine");
        fs::create_directories(home / "Download");
        fs::create_directories(home / "webImage");
        if (name == "a link")
            fs::create_symlink(dataDir / "elsewhere/settings.json", home / "settings.json");
        else if (!store.empty())
            writeFile(textOf(home / "settings.json"), store);
        // Taken before the start and compared after it, so a file that was added, changed or
        // removed shows up, and so does a probe left behind.
        const auto before = listing(home);
        expectRefusal("not the game's", {"--data-dir", home});
        EXPECT_EQ(listing(home), before);
    }
}

TEST_F(CommandLine, AMarkThatTheGameDidNotMakeIsRefusedAndNothingIsWrittenThroughIt) {
    // This file lies outside the marked folders. Writing to the mark would change it through the
    // link or through the second name, which is the same file.
    const auto mine = writeFile("mine.txt", "mine");
    const std::pair<std::string_view, std::function<void(const fs::path&)>> marks[] = {
        {"a link", [&](const fs::path& mark) { fs::create_symlink(mine, mark); }},
        {"a dangling link", [&](const fs::path& mark) { fs::create_symlink(dataDir / "made through the link", mark); }},
        {"a second name", [&](const fs::path& mark) { fs::create_hard_link(mine, mark); }},
        {"a folder", [](const fs::path& mark) { fs::create_directory(mark); }},
        {"the user's words", [&](const fs::path& mark) { writeFile(textOf(mark), "mine"); }},
        {"a longer mark", [&](const fs::path& mark) {
             // The first line is the right one, so it takes a comparison of the whole file to
             // refuse this mark.
             writeFile(textOf(mark), "Brenvale keeps its settings and downloads in this folder.\nmine");
         }}};
    for (const auto& [name, make] : marks) {
        SCOPED_TRACE(name);
        const auto folder = dataDir / "marked" / name;
        fs::create_directories(folder);
        make(folder / ".brenvale");
        const auto before = listing(folder);
        expectRefusal(".brenvale", {"--data-dir", folder});
        EXPECT_EQ(listing(folder), before);
    }
    EXPECT_EQ(readFile(mine), "mine");
    // The listing shows a dangling link and a link to an empty file alike, so the target has to be
    // looked for by itself.
    EXPECT_FALSE(fs::exists(dataDir / "made through the link"));
}

TEST_F(CommandLine, TheGamesOwnFoldersKeepWorkingNewEmptyOrMadeBeforeTheMark) {
    writeFile("earlier/settings.json", earlierStore);
    fs::create_directories(dataDir / "empty");
    // A start that ended before it wrote its mark left it empty.
    writeFile("unwritten/.brenvale", "");
    // The last start finds the folder that the one before it marked.
    for (const auto& root :
         {dataDir / "earlier", dataDir / "empty", dataDir / "unwritten", dataDir / "new", dataDir / "new"}) {
        SCOPED_TRACE(root);
        auto game = start({"--data-dir", root});
        // Waiting for the battle lets the start run to its end before the signal comes.
        ASSERT_TRUE(prints(game, battleIsOpen));
        game.send(SIGTERM);
        EXPECT_EQ(finish(game), 0) << game.complaints();
        // This holds for the empty mark in "unwritten" too: it is accepted and its line is filled
        // in.
        EXPECT_EQ(readFile(root / ".brenvale"), "Brenvale keeps its settings and downloads in this folder.\n");
        // Nothing that a start made for a moment, such as a probe, is left.
        for (const auto& entry : fs::directory_iterator(root))
            EXPECT_THAT((std::array{".brenvale", "settings.json", "Download", "webImage"}),
                        testing::Contains(entry.path().filename()));
    }
    // The sound setting of the earlier store is still there, so its settings were taken over and
    // not replaced by new ones.
    EXPECT_THAT(readFile(dataDir / "earlier/settings.json"), HasSubstr(R"("soundMusic": false)"));
}

TEST_F(CommandLine, AnAdoptedFolderKeepsThePlayersFilesThroughTheCleanUpOfItsFirstStart) {
    // As a build from before the mark left a folder that a player named, and as a start that ended after making the
    // mark left one. Neither has this build's stamp, so the first start cleans up the root.
    writeFile("earlier/settings.json", earlierStore);
    writeFile("unwritten/.brenvale", "");
    for (const auto& root : {dataDir / "earlier", dataDir / "unwritten"}) {
        SCOPED_TRACE(root);
        // Neither name belongs to the game, and one file lies in a folder while the other lies in
        // the root, so a clean-up that emptied the root or removed unknown folders would be
        // caught.
        writeFile(textOf(root / "Documents/cv.txt"), "mine");
        writeFile(textOf(root / "notes.txt"), "mine");
        auto game = start({"--data-dir", root});
        ASSERT_TRUE(prints(game, battleIsOpen));
        game.send(SIGTERM);
        EXPECT_EQ(finish(game), 0) << game.complaints();
        EXPECT_EQ(readFile(root / "Documents/cv.txt"), "mine");
        EXPECT_EQ(readFile(root / "notes.txt"), "mine");
    }
}

TEST_F(CommandLine, ADataFolderWhosePackagesOrImagesFolderIsALinkIsRefusedAndWhatItLeadsToStays) {
    for (const auto* folder : {"Download", "webImage"}) {
        SCOPED_TRACE(folder);
        const auto root = dataDir / "linked" / folder;
        const auto mine = dataDir / "mine" / folder;
        // Names that the game's own unfinished writes and unpackings would bear.
        writeFile(textOf(mine / "thesis.docx.pending-a1B2c3"), "mine");
        // A record of an unpacking that was cut short, with nothing listed in it. A game that
        // followed the link could act on it and clear the backup, chapter included.
        writeFile(textOf(mine / ".unpacking-backup/placing.json"), R"({"folders": [], "files": []})");
        writeFile(textOf(mine / ".unpacking-backup/chapter.docx"), "mine");
        // An empty mark is enough to make the folder the game's, so the link remains as the one
        // ground for refusal.
        writeFile(textOf(root / ".brenvale"), "");
        fs::create_directory_symlink(mine, root / folder);
        const auto before = listing(mine);
        expectRefusal(fmt::format("has a {} that is a link", folder), {"--data-dir", root});
        EXPECT_EQ(listing(mine), before);
        // The link itself must stay as well, and not give way to a real folder.
        EXPECT_TRUE(fs::is_symlink(root / folder));
    }
}

TEST_F(CommandLine, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
    const Words options{"--data-dir", dataDir / "busy"};
    auto first = start(options);
    ASSERT_TRUE(prints(first, battleIsOpen));
    // Read while the first game runs, to show that the refused start doesn't write to the settings
    // that the first one is using.
    const auto settings = readFile(dataDir / "busy/settings.json");
    expectRefusal("another game is running", options);
    EXPECT_EQ(readFile(dataDir / "busy/settings.json"), settings);
    EXPECT_FALSE(first.status());

    // SIGKILL gives the game no chance to tidy up, so whatever keeps a second game out must not
    // outlast the process.
    first.send(SIGKILL);
    finish(first);
    auto next = start(options);
    EXPECT_TRUE(prints(next, battleIsOpen));
    next.send(SIGTERM);
    EXPECT_EQ(finish(next), 0) << next.complaints();
}

TEST_F(CommandLine, OfTwoGamesStartedAtOnceOnANewFolderTheSecondIsToldThatTheFirstRuns) {
    // How close the two starts come differs from round to round, so a single round would prove
    // little. Each round has a new folder, so the two also race to create it.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const Words options{"--data-dir", dataDir / fmt::format("raced/{}", round)};
        auto one = start(options);
        auto other = start(options);
        // The one that is refused ends of itself, and the other then goes on.
        eventually([&] { return one.status() || other.status(); });
        // Either game may lose. Should both have ended, the first counts as the refused one, and
        // the check that the other still runs fails and prints its complaints.
        auto& refused = one.status() ? one : other;
        auto& running = one.status() ? other : one;
        EXPECT_EQ(refused.status(), 1);
        EXPECT_THAT(refused.complaints(), HasSubstr("another game is running")) << refused.complaints();
        EXPECT_FALSE(running.status()) << running.complaints();
        running.send(SIGKILL);
        finish(running);
    }
}

TEST_F(CommandLine, AnInstalledTreeRunsFromAnywhereWithoutASoundDevice) {
    // Moving the tree after it was installed shows that the game finds its package from where it
    // stands, not from a path fixed at installation.
    fs::rename(install(), dataDir / "moved away");
    executable = dataDir / "moved away/bin/brenvale";
    // No sound driver has this name, so the game has to open without sound. Without a data folder
    // among the options it uses the default one, which the check of the store confirms.
    auto game = start({"--size", "320x180"}, {"SDL_AUDIODRIVER=none-such"});

    ASSERT_TRUE(prints(game, battleIsOpen));
    EXPECT_TRUE(fs::exists(defaultStore));
    game.send(SIGINT);
    EXPECT_EQ(finish(game), 0) << game.complaints();
}

TEST_F(CommandLine, TheOptionsChooseTheFrameTheDataFolderAndTheScene) {
    // Neither "new" nor "folder" exists yet, so the game has to make the parent as well.
    auto game = start({"--size", "320x240", "--data-dir", dataDir / "new/folder", "--scene", "SceneMain"});

    ASSERT_TRUE(prints(game, "进入场景之后处理\tSceneMain\tSceneBattle"));
    // 1280x960 is four times 320x240 in both directions, so it keeps the 4 to 3 shape of the size
    // that was asked for.
    EXPECT_THAT(game.output(), HasSubstr("1280x960"));
    EXPECT_TRUE(fs::exists(dataDir / "new/folder/settings.json"));
    // A data folder that is named takes the place of the default one, which must not be made
    // alongside it.
    EXPECT_FALSE(fs::exists(defaultStore));
    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0) << game.complaints();
}

} // namespace
} // namespace host
