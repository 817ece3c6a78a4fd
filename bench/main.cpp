#include "bench/Playtest.h"
#include "bench/Probes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace bench;

constexpr int measuredGrade = 9;
constexpr int measuredGames = 2;

class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data()))
            engine::fail("cannot make a data folder");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { fs::remove_all(path); }

    std::string path = (fs::temp_directory_path() / "brenvale-bench-XXXXXX").string();
};

struct Floor {
    double frame = 0;
    double memory = 0;
};

Floor measureFloor(const fs::path& program) {
    Floor floor;
    std::istringstream(runChild(program, "3000").rest) >> floor.frame >> floor.memory;
    return floor;
}

double medianStart(const fs::path& program, const std::string& argument) {
    std::vector<double> starts(15);
    std::ranges::generate(starts, [&] { return runChild(program, argument).millisecondsToFirstLine; });
    return percentile(starts, 0.5);
}

/// By how much the resident memory grows over so many rounds, after warming up. The driver's own pools come and go by a
/// megabyte or two, so each end is the lowest of ten rounds.
double growth(int rounds, const std::function<void(int)>& round) {
    constexpr int warmUp = 40, window = 10;
    std::vector<double> levels;
    for (int number = 0; number < warmUp + rounds; ++number) {
        round(number);
        levels.push_back(residentMemory());
    }
    const auto lowestBefore = [&](int end) {
        return std::ranges::min(std::span(levels).subspan(end - window, window));
    };
    return lowestBefore(warmUp + rounds) - lowestBefore(warmUp);
}

void row(std::string_view figure, double value, std::string_view unit, double bar) {
    const int decimals = unit.empty() ? 0 : value < 10 ? 3 : 1;
    fmt::print("{:<58}{:>9.{}f}{:>9.{}f} {:<4} {}\n", figure, value, decimals, bar, decimals, unit,
               value <= bar ? "met" : "MISSED");
}

void benchmark(const fs::path& folder, const fs::path& dataDir) {
    const double floorStart = medianStart(folder / "brenvale_floor", "1");
    const double start = medianStart(folder / "brenvale_bench", "--first-frame");
    const Floor floor = measureFloor(folder / "brenvale_floor");

    Playtest playtest(folder / "package", dataDir);
    playtest.enterBattle();
    std::vector<double> whole, ownCode;
    int drawCalls = 0, filesOpened = 0;
    std::size_t quietAllocations = 0;
    for (int game = 0; game < measuredGames; ++game) {
        const auto samples = playtest.measureGame(measuredGrade);
        filesOpened += samples.filesOpened;
        for (const auto& frame : samples.frames) {
            whole.push_back(frame.whole);
            ownCode.push_back(frame.ownCode);
            drawCalls = std::max(drawCalls, frame.drawCalls);
            quietAllocations += frame.quiet ? frame.allocations : 0;
        }
    }
    const double peak = peakMemory();
    const double overBoards = growth(200, [&](int number) { playtest.playBoard(number % 10 + 1); });
    const double overRestarts = growth(50, [&](int) { playtest.softRestart(); });

    fmt::print("The floor: {:.3f} ms a frame, {:.1f} ms to its first, {:.1f} MiB. The game: {} frames at grade {}.\n\n",
               floor.frame, floorStart, floor.memory, whole.size(), measuredGrade);
    fmt::print("{:<58}{:>9}{:>9}\n", "", "measured", "bar");
    row("whole frame, drawing finished, median", percentile(whole, 0.5), "ms", 2 * floor.frame);
    row("our own code in a frame, median", percentile(ownCode, 0.5), "ms", floor.frame / 10);
    row("our own code in a frame, 99.9th percentile", percentile(ownCode, 0.999), "ms", floor.frame);
    row("draw calls in a frame, most", drawCalls, "", 80);
    row("allocations in all quiet frames", static_cast<double>(quietAllocations), "", 0);
    row("files opened in a game, first sounds and switches aside", filesOpened, "", 0);
    row("process start to first frame, median", start, "ms", 2 * floorStart);
    row("peak memory", peak, "MiB", floor.memory + 100);
    row("memory growth over 200 boards", overBoards, "MiB", 2);
    row("memory growth over 50 soft restarts", overRestarts, "MiB", 2);
}

} // namespace

int main(int argc, char** argv) try {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto folder = fs::canonical("/proc/self/exe").parent_path();
    const ScratchFolder dataDir;

    if (argc > 1 && argv[1] == std::string_view("--first-frame")) {
        Playtest playtest(folder / "package", dataDir.path);
        playtest.frame();
        fmt::print("first frame\n");
        std::fflush(stdout);
    } else {
        benchmark(folder, dataDir.path);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
