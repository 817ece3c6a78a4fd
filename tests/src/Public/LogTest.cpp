/*
 * Starts the game with a package folder built for each test, logs through it and reads back what
 * lands in the "log" folder and on the console. The fixture fixes the time zone and the platform
 * before a launch, since the expected file name and stamps depend on both. A test then calls
 * package() to move the package root into the data folder, prepares "log" there, and launches.
 * Launches may be repeated within one test, and the later ones find the files that the earlier
 * ones left.
 */
#include "src/Public/Log.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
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
        // The C library takes up a changed TZ only here. Without it the stamps could still follow
        // the machine's own zone, and the name in runsFile would not match.
        tzset();
        setup.platform = Platform::Windows;
    }

    /// A package of links to the real one's folders, and of a "log" that is made as the test says.
    fs::path package() {
        const auto package = dataDir / "package";
        fs::create_directories(package);
        for (const auto* folder : {"lib", "src", "res"})
            placeLink(setup.packageRoot / folder, package / folder);
        // The links above were made from the old root, which this replaces. A second call in the
        // same test would therefore look for the folders inside the package itself, so each test
        // calls it once.
        return setup.packageRoot = package;
    }

    /// The files of a folder, by name.
    static std::vector<std::string> names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(textOf(entry.path().filename()));
        // A directory iterator gives no fixed order, so the names are sorted to compare with a
        // sorted list.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(LogFile, IsWrittenOnlyInThePackagesOwnFolderWhichItNeverMakes) {
    const auto packaged = package() / "log";
    struct Case {
        std::string_view name;
        std::function<void()> makeFolder;
        bool written;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(packaged); }, true},
        // As a folder that cannot be written, which permissions cannot show to root.
        {"a file", [&] { std::ofstream(packaged).put('x'); }, false},
        {"nothing", [] {}, false},
    };
    for (const auto& [name, makeFolder, written] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(packaged);
        makeFolder();
        console.clear();
        launchGame();
        auto shown = textOf(packaged / runsFile);
        // The platform is set to Windows, so the printed name is expected with backslashes, while
        // the test itself opens the path as the host writes it.
        std::ranges::replace(shown, '/', '\\');
        EXPECT_TRUE(printed("fileName = \t" + shown)) << testing::PrintToString(console);
        EXPECT_EQ(require<Log>()->writtenFile(), "") << "nothing has been logged yet";

        log("started %d", 1);
        EXPECT_TRUE(printed("started 1"));
        // In the case "a file" the path leads through a regular file and cannot exist, so this is
        // false there just as it is when nothing was made.
        EXPECT_EQ(fs::is_regular_file(packaged / runsFile), written);
        if (written) {
            EXPECT_EQ(readFile(packaged / runsFile), "[15-20-25] \nstarted 1\n");
        }
        EXPECT_EQ(require<Log>()->writtenFile(), written ? textOf(packaged / runsFile) : "");
        // With no folder to begin with, logging must not have made one; nor may it fall back to a
        // folder in the data folder, which the next line checks.
        EXPECT_EQ(fs::is_directory(packaged), name == "a folder");
        EXPECT_FALSE(fs::exists(dataDir / "log"));
    }
}

TEST_F(LogFile, RunsAppendToTheirFileAndNothingIsEverRemoved) {
    const auto folder = package() / "log";
    fs::create_directories(folder);
    std::vector<std::string> kept{"notes.txt", "crash.log"};
    // Twenty-five older logs, and two files whose names carry no date, would reveal a clean-up by
    // count, by age or by name. The new file has to join them with all still there.
    for (int day = 1; day <= 25; ++day)
        kept.push_back(fmt::format("2018-04-{:02} 10-00-00.log", day));
    for (const auto& file : kept)
        std::ofstream(folder / file).put('x');
    // One second, two runs: the second appends to the first's file.
    for (const auto* run : {"first", "second"}) {
        launchGame();
        log("%s", run);
    }
    kept.emplace_back(runsFile);
    std::ranges::sort(kept);
    EXPECT_EQ(names(folder), kept);
    // Each launch writes its own stamp before its first line, so the shared file holds the stamp
    // twice although both runs fall in the same second.
    EXPECT_EQ(readFile(folder / runsFile), "[15-20-25] \nfirst\n[15-20-25] \nsecond\n");
}

TEST_F(LogFile, TakesTheReportOfACrashAndTellsWhereItIs) {
    const auto folder = package() / "log";
    fs::create_directories(folder);
    launchGame();
    EXPECT_EQ(recordCrash("the game crashed"), textOf(folder / runsFile));
    EXPECT_EQ(readFile(folder / runsFile), "[15-20-25] \nthe game crashed\n");

    // Without its folder there is no file to name.
    fs::remove_all(folder);
    // The folder is gone before this launch, so the crash report has nowhere to go and the answer
    // is an empty name instead of a path that does not exist.
    launchGame();
    EXPECT_EQ(recordCrash("the game crashed"), "");
}

TEST_F(LogFile, TheEnginesWarningsAndPlainLinesStayOnTheConsole) {
    setVariable("SDL_AUDIODRIVER", "none-such");
    const auto folder = package() / "log";
    for (const auto platform : {Platform::Windows, Platform::Linux}) {
        SCOPED_TRACE(static_cast<int>(platform));
        fs::remove_all(folder);
        fs::create_directory(folder);
        setup.platform = platform;
        launchGame();
        // Cleared after the launch, so that the exact list below holds what these four calls print
        // and nothing from the start.
        console.clear();
        log("a line of the game's log");
        print("a plain line of the game's");
        audio().play("none-such.mp3");
        audio().play("sound/button.mp3");
        EXPECT_THAT(console, ElementsAre("a line of the game's log", "a plain line of the game's",
                                         "cannot play\tnone-such.mp3", StartsWith("no sound: ")));
        // On Windows the file holds the logged line alone: the plain line and the two audio
        // warnings are missing from it. On Linux the folder stays empty, and the check for
        // emptiness keeps the test from reading a file that is not there.
        EXPECT_EQ(fs::is_empty(folder) ? "" : readFile(folder / runsFile),
                  platform == Platform::Windows ? "[15-20-25] \na line of the game's log\n" : "");
        EXPECT_FALSE(fs::exists(dataDir / "log"));
    }
}

} // namespace
} // namespace brenvale
