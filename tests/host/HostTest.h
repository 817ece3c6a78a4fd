#pragma once

#include "engine/core/Format.h"
#include "tests/host/Process.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace host {

using namespace engine;

/// Runs the real executable, offscreen and silent unless a test says otherwise, for a user whose home is fresh.
struct HostTest : EngineTest {
    static constexpr std::string_view battleIsOpen = "进入场景之后处理\tSceneBattle";

    [[nodiscard]] Process start(const Words& options = {}, Words command = {}) const {
        command.insert(command.begin(), {"XDG_DATA_HOME=", "HOME=" + dataDir.string()});
        command.push_back(executable);
        command.insert(command.end(), options.begin(), options.end());
        return {command, dataDir};
    }

    /// Two minutes without success fail the test.
    static bool eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms))
            if (condition())
                return true;
        ADD_FAILURE() << "waited in vain";
        return false;
    }

    static testing::AssertionResult prints(Process& process, std::string_view text, int times = 1) {
        const auto hasPrinted = [&] { return std::ssize(split(process.output(), text)) > times; };
        eventually([&] { return hasPrinted() || process.status(); });
        return testing::AssertionResult(hasPrinted()) << process.output() << process.complaints();
    }

    static std::optional<int> finish(Process& process) {
        eventually([&] { return process.status().has_value(); });
        return process.status();
    }

    /// Installs the game as the README says, into a tree of its own that a test may change, and answers its root.
    std::filesystem::path install() {
        Process installer({CMAKE_COMMAND, "--install", executable.parent_path(), "--prefix", dataDir / "installed"},
                          dataDir);
        EXPECT_EQ(finish(installer), 0) << installer.complaints();
        return dataDir / "installed";
    }

    std::filesystem::path executable = GAME_EXECUTABLE;
    const std::filesystem::path defaultStore = dataDir / ".local/share/brenvale/settings.json";
};

} // namespace host
