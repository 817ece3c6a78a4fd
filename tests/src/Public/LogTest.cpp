#include "src/Public/Log.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "tests/support/GameTest.h"

#include <fstream>
#include <ranges>

namespace brenvale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

/// The run starts at 15-20-25 on 24 May 2018, in UTC.
constexpr std::string_view runsFile = "2018-05-24 15-20-25.log";

struct LogFile : GameTest {
    LogFile() {
        setVariable("TZ", "UTC");
        tzset();
        setup.platform = Platform::Windows;
    }

    /// A package of links to the real one's folders, and of a "log" that is made as the test says.
    fs::path package() {
        const auto package = dataDir / "package";
        fs::create_directories(package);
        for (const auto* folder : {"lib", "src", "res"})
            placeLink(setup.packageRoot / folder, package / folder);
        return setup.packageRoot = package;
    }

    /// The files of a folder, by name.
    static std::vector<std::string> names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(textOf(entry.path().filename()));
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(LogFile, GoesToTheDataFolderWhenThePackagesFolderCannotBeWritten) {
    const auto packaged = package() / "log";
    const auto data = dataDir / "log";
    // A "log" that is a file stands for a folder that cannot be written, which permissions cannot show to root.
    const std::pair<std::function<void()>, fs::path> cases[] = {
        {[&] { fs::create_directory(packaged); }, packaged},
        {[&] { std::ofstream(packaged).put('x'); }, data},
        {[] {}, data},
    };
    for (const auto& [makePackaged, chosen] : cases) {
        SCOPED_TRACE(chosen);
        fs::remove_all(packaged);
        fs::remove_all(data);
        makePackaged();
        console.clear();
        launchGame();
        log("started %d", 1);
        EXPECT_EQ(readFile(chosen / runsFile), "[15-20-25] \nstarted 1\n");
        auto shown = textOf(chosen / runsFile);
        std::ranges::replace(shown, '/', '\\');
        EXPECT_TRUE(printed("fileName = \t" + shown)) << testing::PrintToString(console);
        EXPECT_EQ(fs::exists(data), chosen == data);
    }
}

TEST_F(LogFile, AFolderOrAFileOfTheDataFoldersLinkIsNeverWrittenThrough) {
    if (!hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    package();
    const auto elsewhere = dataDir / "elsewhere";
    fs::create_directories(elsewhere / "log");
    fs::create_directory_symlink(elsewhere / "log", dataDir / "log");
    launchGame();
    log("mine");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dataDir / "log")));
    EXPECT_TRUE(fs::is_empty(elsewhere / "log"));

    restart();
    fs::remove(dataDir / "log" / runsFile);
    std::ofstream(elsewhere / "theirs").put('x');
    fs::create_symlink(elsewhere / "theirs", dataDir / "log" / runsFile);
    launchGame();
    log("mine");
    EXPECT_EQ(readFile(elsewhere / "theirs"), "x");
    EXPECT_EQ(readFile(dataDir / "log" / runsFile), "[15-20-25] \nmine\n");
}

TEST_F(LogFile, KeepsTheNewestTwentyRunsAndNothingElseGoes) {
    const auto folder = package() / "log";
    fs::create_directories(folder / "2001-01-01 00-00-00.log");
    for (const auto* other : {"notes.txt", "2001-01-01 00-00-00.log.txt", "2001-01-01.log", "crash.log"})
        std::ofstream(folder / other).put('x');
    std::vector<std::string> runs;
    for (int day = 1; day <= 25; ++day)
        runs.push_back(fmt::format("2018-04-{:02} 10-00-00.log", day));
    for (const auto& run : runs | std::views::drop(1))
        std::ofstream(folder / run).put('x');
    if (hasLinks)
        fs::create_symlink(dataDir / "settings.json", folder / runs.front());
    else
        std::ofstream(folder / runs.front()).put('x');

    launchGame();
    std::vector<std::string> kept{"2001-01-01 00-00-00.log", "2001-01-01 00-00-00.log.txt", "2001-01-01.log",
                                  "crash.log"};
    kept.insert(kept.end(), runs.end() - 19, runs.end());
    kept.emplace_back(runsFile);
    kept.emplace_back("notes.txt");
    std::ranges::sort(kept);
    EXPECT_EQ(names(folder), kept);
    EXPECT_TRUE(fs::exists(dataDir / "settings.json"));
}

TEST_F(LogFile, TheEnginesWarningsReachTheFileOnWindowsAndOnlyTheConsoleElsewhere) {
    setVariable("SDL_AUDIODRIVER", "none-such");
    const auto folder = package() / "log";
    fs::create_directory(folder);
    launchGame();
    console.clear();
    log("a line of the game's log");
    print("a plain line of the game's");
    audio().play("none-such.mp3");
    audio().play("sound/button.mp3");
    EXPECT_THAT(console, ElementsAre("a line of the game's log", "a plain line of the game's",
                                     "cannot play\tnone-such.mp3", StartsWith("no sound: ")));
    EXPECT_EQ(readFile(folder / runsFile), fmt::format("[15-20-25] \na line of the game's log\n"
                                                       "[15-20-25] \ncannot play\tnone-such.mp3\n"
                                                       "[15-20-25] \n{}\n",
                                                       console.back()));

    setup.platform = Platform::Linux;
    fs::remove_all(folder);
    fs::create_directory(folder);
    restart();
    launchGame();
    console.clear();
    audio().play("none-such.mp3");
    audio().play("sound/button.mp3");
    EXPECT_THAT(console, ElementsAre("cannot play\tnone-such.mp3", StartsWith("no sound: ")));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(fs::exists(dataDir / "log"));
}

} // namespace
} // namespace brenvale
