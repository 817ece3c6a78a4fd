#include "engine/io/Files.h"
#include "tests/host/HostTest.h"

#include <csignal>
#include <map>

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct CommandLine : HostTest {
    void expectRefusal(std::string_view reason, const Words& options, const Words& environment = {}) {
        SCOPED_TRACE(testing::PrintToString(options));
        auto game = start(options, environment);
        EXPECT_EQ(finish(game), 1);
        EXPECT_THAT(game.complaints(), testing::MatchesRegex("brenvale: [^\n]+\n"));
        EXPECT_THAT(game.complaints(), HasSubstr(reason));
    }

    /// Every path below the folder, with the contents of the files.
    static std::map<fs::path, std::string> listing(const fs::path& folder) {
        std::map<fs::path, std::string> listing;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            listing[entry.path()] = entry.is_regular_file() ? readFile(entry) : "";
        return listing;
    }

    /// Answers the tree's root.
    fs::path install() {
        Process installer({CMAKE_COMMAND, "--install", executable.parent_path(), "--prefix", dataDir / "installed"},
                          dataDir);
        EXPECT_EQ(finish(installer), 0) << installer.complaints();
        return dataDir / "installed";
    }
};

TEST_F(CommandLine, HelpNeedsNoDisplayAndTouchesNothing) {
    auto game = start({"--help"}, {"SDL_VIDEODRIVER=none-such"});
    EXPECT_EQ(finish(game), 0);
    EXPECT_THAT(game.output(), HasSubstr("--data-dir DIR"));
    EXPECT_FALSE(fs::exists(defaultStore.parent_path()));
}

TEST_F(CommandLine, ABadOptionIsOnePlainLine) {
    expectRefusal("--fast", {"--fast"});
    expectRefusal("--size needs a value", {"--size"});
    expectRefusal("--data-dir needs a value", {"--data-dir", ""});
    expectRefusal("SceneMoon", {"--scene", "SceneMoon"});
    for (const auto* size : {"800", "800x", "0x600", "800x600x2", "99999x600", "wide"})
        expectRefusal(size, {"--size", size});
}

TEST_F(CommandLine, NoDisplayOrNoContextIsOnePlainLine) {
    unsetenv("XDG_RUNTIME_DIR");
    expectRefusal("no display", {}, {"SDL_VIDEODRIVER=", "DISPLAY="});
    expectRefusal("no display", {}, {"SDL_VIDEODRIVER=", "DISPLAY=", "XDG_RUNTIME_DIR=" + dataDir.string()});
    // The driver that draws nothing offers no GL at all.
    expectRefusal("no OpenGL ES 2 context: the driver offers no OpenGL; the game needs OpenGL ES 2.0\n", {},
                  {"SDL_VIDEODRIVER=dummy"});
}

TEST_F(CommandLine, ADataFolderWhereTheGameCouldDeleteItselfOrSourcesIsRefused) {
    // On a copy, which a fault may ruin.
    const auto folder = install() / "lib/brenvale";
    executable = folder / "brenvale";
    fs::create_directory_symlink(folder / "package", dataDir / "link");
    for (const auto& root : {folder / "package", folder / "package/res/..", folder / "package/new", dataDir / "link"})
        expectRefusal("package", {"--data-dir", root});

    writeFile("checkout/CMakeLists.txt", "");
    expectRefusal("checkout", {"--data-dir", dataDir / "checkout"});
    expectRefusal("cannot be written", {"--data-dir", writeFile("file", "")});

    fs::create_directory(dataDir / "games");
    fs::rename(folder, dataDir / "games/res");
    executable = dataDir / "games/res/brenvale";
    expectRefusal("package", {"--data-dir", dataDir / "games"});

    fs::remove_all(dataDir / "games/res/package");
    expectRefusal("package is missing", {});
}

TEST_F(CommandLine, AFolderThatHoldsTheUsersOwnFilesIsRefusedAndLeftAlone) {
    writeFile("home/src/main.c", "mine");
    writeFile("home/res/picture.png", "mine");
    writeFile("home/notes.txt", "mine");
    const auto before = listing(dataDir / "home");
    expectRefusal("not the game's", {"--data-dir", dataDir / "home"});
    EXPECT_EQ(listing(dataDir / "home"), before);
}

TEST_F(CommandLine, TheGamesOwnFoldersKeepWorkingNewEmptyOrMadeBeforeTheMark) {
    writeFile("earlier/settings.json", R"({"soundMusic": false})");
    fs::create_directories(dataDir / "earlier/Download");
    fs::create_directories(dataDir / "earlier/webImage");
    fs::create_directories(dataDir / "empty");
    // The last start finds the folder that the one before it marked.
    for (const auto& root : {dataDir / "earlier", dataDir / "empty", dataDir / "new", dataDir / "new"}) {
        SCOPED_TRACE(root);
        auto game = start({"--data-dir", root});
        ASSERT_TRUE(prints(game, battleIsOpen));
        game.send(SIGTERM);
        EXPECT_EQ(finish(game), 0) << game.complaints();
        EXPECT_TRUE(fs::exists(root / ".brenvale"));
    }
    EXPECT_THAT(readFile(dataDir / "earlier/settings.json"), HasSubstr(R"("soundMusic": false)"));
}

TEST_F(CommandLine, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
    const Words options{"--data-dir", dataDir / "busy"};
    auto first = start(options);
    ASSERT_TRUE(prints(first, battleIsOpen));
    const auto settings = readFile(dataDir / "busy/settings.json");
    expectRefusal("another game is running", options);
    EXPECT_EQ(readFile(dataDir / "busy/settings.json"), settings);
    EXPECT_FALSE(first.status());

    first.send(SIGKILL);
    finish(first);
    auto next = start(options);
    EXPECT_TRUE(prints(next, battleIsOpen));
    next.send(SIGTERM);
    EXPECT_EQ(finish(next), 0) << next.complaints();
}

TEST_F(CommandLine, AnInstalledTreeRunsFromAnywhereWithoutASoundDevice) {
    fs::rename(install(), dataDir / "moved away");
    executable = dataDir / "moved away/bin/brenvale";
    auto game = start({"--size", "320x180"}, {"SDL_AUDIODRIVER=none-such"});

    ASSERT_TRUE(prints(game, battleIsOpen));
    EXPECT_TRUE(fs::exists(defaultStore));
    game.send(SIGINT);
    EXPECT_EQ(finish(game), 0) << game.complaints();
}

TEST_F(CommandLine, TheOptionsChooseTheFrameTheDataFolderAndTheScene) {
    auto game = start({"--size", "320x240", "--data-dir", dataDir / "new/folder", "--scene", "SceneMain"});

    ASSERT_TRUE(prints(game, "进入场景之后处理\tSceneMain\tSceneBattle"));
    EXPECT_THAT(game.output(), HasSubstr("1280x960"));
    EXPECT_TRUE(fs::exists(dataDir / "new/folder/settings.json"));
    EXPECT_FALSE(fs::exists(defaultStore));
    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0) << game.complaints();
}

} // namespace
} // namespace host
