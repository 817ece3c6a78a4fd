#include "engine/io/Files.h"
#include "tests/host/HostTest.h"

#include <csignal>

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Starts of the real game on a data folder that holds downloaded content.
struct FailedStart : HostTest {
    static constexpr std::string_view loading = "添加加载界面的资源";
    static constexpr std::string_view setAside = "so the downloaded content is removed";

    void SetUp() override {
        // A folder becomes the game's own at its first start; only then may it hold what updates bring.
        playAndClose();
        writeFile(data / "res/tip.txt", "downloaded");
    }

    void writeFile(const fs::path& path, std::string_view bytes) {
        fs::create_directories(path.parent_path());
        ASSERT_FALSE(replaceFile(path, bytes));
    }

    [[nodiscard]] Process startGame() const { return start({"--data-dir", data}); }

    /// A start that reaches the battle, and what it printed.
    std::string playAndClose() {
        auto game = startGame();
        EXPECT_TRUE(prints(game, battleIsOpen));
        game.send(SIGTERM);
        EXPECT_EQ(finish(game), 0) << game.complaints();
        return game.output();
    }

    /// A start that the signals end while its first scene is still loading.
    void endWhileLoading(const std::vector<int>& signals) {
        auto game = startGame();
        ASSERT_TRUE(prints(game, loading));
        for (const int signal : signals)
            game.send(signal);
        finish(game);
        ASSERT_THAT(game.output(), Not(HasSubstr(battleIsOpen))) << "the scene opened before the start was ended";
    }

    [[nodiscard]] bool keepsTheDownloads() const { return fs::exists(data / "res/tip.txt"); }

    const fs::path data = dataDir / "data";
};

struct Ending {
    std::string_view name;
    std::vector<int> signals;
};

const Ending endings[] = {{"killed", {SIGKILL}},
                          {"crashed", {SIGSEGV}},
                          {"aborted", {SIGABRT}},
                          // Killed after a deadline, as a watchdog or a player ends a start that hangs.
                          {"hung", {SIGSTOP, SIGKILL}},
                          // As the window's close button does.
                          {"closed", {SIGTERM}}};

TEST_F(FailedStart, TwoStartsInARowThatEndBeforeTheFirstSceneSetTheDownloadsAsideAndOneCostsNothing) {
    const auto hasSetAside = [](const std::string& output) { return output.find(setAside) != std::string::npos; };
    for (const auto& [name, signals] : endings) {
        SCOPED_TRACE(name);
        writeFile(data / "res/tip.txt", "downloaded");
        writeFile(data / "Download/1.1.zip", "downloaded");
        // A start that plays begins the count again.
        endWhileLoading(signals);
        EXPECT_FALSE(hasSetAside(playAndClose()));
        endWhileLoading(signals);
        endWhileLoading({SIGKILL});
        EXPECT_TRUE(keepsTheDownloads());

        const auto output = playAndClose();
        EXPECT_TRUE(hasSetAside(output));
        EXPECT_NE(output.find("the last 2 starts ended before their first scene opened"), std::string::npos);
        EXPECT_FALSE(keepsTheDownloads());
        EXPECT_FALSE(fs::exists(data / "Download/1.1.zip"));
        EXPECT_TRUE(fs::exists(data / "settings.json"));
    }
}

/// How a run that has opened its first scene ends. The display is the test's own Xvfb, or none.
struct RunEnding {
    std::string_view name;
    std::optional<int> signal;
    bool isAClose;
};

const RunEnding runEndings[] = {{"killed", SIGKILL, false},
                                // The system's end of a game that runs out of memory is the same.
                                {"crashed", SIGSEGV, false},
                                {"closed", SIGTERM, true},
                                {"interrupted from its terminal", SIGINT, true},
                                {"its terminal closed", SIGHUP, true},
                                // As a log-out or the desktop's end does.
                                {"its display went away", std::nullopt, true}};

TEST_F(FailedStart, TwoRunsInARowThatEndWithoutThePlayersCloseSetTheDownloadsAsideAndClosesCountNone) {
    for (const auto& [name, signal, isAClose] : runEndings) {
        SCOPED_TRACE(name);
        writeFile(data / "res/tip.txt", "downloaded");
        for (int run = 0; run < 2; ++run) {
            Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24"}, dataDir);
            ASSERT_TRUE(prints(server, "\n"));
            const auto display = "DISPLAY=:" + std::string(split(server.output(), "\n").front());
            auto game = start({"--data-dir", data, "--size", "320x180"}, {"SDL_VIDEODRIVER=x11", display});
            ASSERT_TRUE(prints(game, battleIsOpen));
            if (signal)
                game.send(*signal);
            else
                server.send(SIGTERM);
            const auto status = finish(game);
            EXPECT_TRUE(!isAClose || status == 0) << status.value_or(-1) << game.complaints();
        }
        const auto output = playAndClose();
        EXPECT_EQ(output.find("the last 2 runs in a row met an error after their first scene or ended without being "
                              "closed") != std::string::npos,
                  !isAClose)
            << output;
        EXPECT_EQ(keepsTheDownloads(), isAClose);
    }
}

/// The report of a start that failed, once it is complete; the game must not have ended by then.
std::string reportOf(Process& game) {
    const auto reported = [&] { return game.complaints().ends_with("\n"); };
    EXPECT_TRUE(HostTest::eventually([&] { return reported() || game.status(); }));
    EXPECT_FALSE(game.status()) << "the game ended after a failed start: " << game.complaints();
    return game.complaints();
}

TEST_F(FailedStart, ABrokenUpdateIsReportedOverAGameThatGoesOnAndTheNextStartRemovesIt) {
    writeFile(data / "src/Config.lua", "return {");
    auto game = startGame();
    EXPECT_THAT(reportOf(game), testing::MatchesRegex("brenvale: the game could not start: [^\n]*Config.lua[^\n]*\n"
                                                      "The next start removes the downloaded content and plays the "
                                                      "installed game.\n"));
    // As the window's close button does.
    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0);
    EXPECT_THAT(game.output(), Not(HasSubstr(battleIsOpen)));

    EXPECT_THAT(playAndClose(), HasSubstr("the last start failed before its first scene opened, on the downloaded file "
                                          "src/Config.lua, " +
                                          std::string(setAside)));
    EXPECT_FALSE(keepsTheDownloads());
}

TEST_F(FailedStart, AFileAtTheRootThatHidesOneOfTheGamesAndBreaksTheStartGoesAtTheNextStart) {
    // Read before the install check, which would have removed it; the player's file beside it hides nothing.
    writeFile(data / "Config.lua", "return {");
    writeFile(data / "sound/mysong.mp3", "mine");
    auto game = startGame();
    EXPECT_THAT(reportOf(game), HasSubstr("Config.lua"));
    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0);

    playAndClose();
    EXPECT_FALSE(fs::exists(data / "Config.lua"));
    EXPECT_EQ(engine::readFile(data / "sound/mysong.mp3"), "mine");
}

TEST_F(FailedStart, ADownloadedPictureThatRunsPastItsEndIsRefusedAtOnceAndTheWindowStillCloses) {
    using namespace std::string_view_literals;
    // A whole header, then a chunk that claims a thousand bytes of which the file holds the eight of an end.
    writeFile(data / "res/plist/ui.png",
              "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0\xC4\x0F\xBE\x8B"
              "\0\0\x03\xE8tEXtIEND\xAE\x42\x60\x82"sv);
    auto game = startGame();
    EXPECT_THAT(reportOf(game), HasSubstr("image plist/ui.png: cut off or damaged"));
    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0);
}

TEST_F(FailedStart, WithNothingDownloadedTheReportPromisesNoRemoval) {
    // A broken file of the game's own package, on a copy.
    const auto folder = install() / "lib/brenvale";
    executable = folder / "brenvale";
    writeFile(folder / "package/src/Config.lua", "return {");
    auto game = start({"--data-dir", dataDir / "fresh"});
    EXPECT_THAT(reportOf(game), testing::MatchesRegex("brenvale: the game could not start: [^\n]*Config.lua[^\n]*\n"));
    game.send(SIGTERM);
    EXPECT_EQ(finish(game), 0);
}

} // namespace
} // namespace host
