/*
 * Measures the game against the bare loop of brenvale_floor and prints each figure beside its bar.
 * The program plays two parts: started plainly it runs the whole benchmark, and with --first-frame
 * it is the child whose start is timed. The benchmark first runs the children, then plays measured
 * games in its own process, and last repeats boards and restarts to see whether memory grows.
 * Several bars are multiples of what the floor needs on the same machine. What a child prints and
 * what its parent reads must agree in order.
 */
#include "bench/Playtest.h"
#include "bench/Probes.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"
#include "engine/runtime/Modules.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace bench;

constexpr int measuredGrade = 9;
constexpr int measuredGames = 2;

// A fresh data folder that is deleted with everything in it when the object goes. A copy would
// delete the same folder twice, so there is none.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data()))
            engine::fail("cannot make a data folder");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { fs::remove_all(path); }

    // mkdtemp needs the name to end in six X and overwrites them in place, which is why this is a
    // string that can be changed.
    std::string path = (fs::temp_directory_path() / "brenvale-bench-XXXXXX").string();
};

// Milliseconds for the median frame and MiB for the peak memory, in the order in which the floor
// prints them.
struct Floor {
    double frame = 0;
    double memory = 0;
};

Floor measureFloor(const fs::path& program) {
    Floor floor;
    // runChild has already taken the line about the first frame, so the rest begins with the two
    // numbers.
    std::istringstream(runChild(program, "3000").rest) >> floor.frame >> floor.memory;
    return floor;
}

/// What start-up spends its time on, in milliseconds, as the game's first frame finds it.
struct StartSteps {
    static constexpr int count = 5;
    static constexpr std::array<std::string_view, count> names = {"settings", "tables", "boards", "fonts",
                                                                  "the first scene's pictures"};

    // In the order of the names above. The child prints the times in this order and medianStarts
    // reads them back by position.
    std::array<double, count> times{};

    // Asks the engine's services, so it must be called while an engine is alive.
    [[nodiscard]] static StartSteps measure() {
        // Adds up the load times of the modules that make up one step.
        const auto modules = [](std::initializer_list<std::string_view> names) {
            engine::Duration sum{};
            for (const auto name : names)
                sum += engine::modules().loadTime(name);
            return sum;
        };
        const auto inMilliseconds = [](engine::Duration time) {
            return std::chrono::duration<double, std::milli>(time).count();
        };
        return {{inMilliseconds(modules({"Config", "StaticConfig", "BuildOptions", "Public.UserDefault"})),
                 inMilliseconds(modules({"Config.RequireConfig"})),
                 inMilliseconds(modules({"Scene.SceneBattle.MapConfig", "Scene.SceneBattle.BoardFiles"})),
                 inMilliseconds(engine::fonts().openingTime()), inMilliseconds(engine::textures().loadingTime())}};
    }
};

struct Starts {
    double floor = 0;
    double game = 0;
    StartSteps steps;
};

/// The medians of 21 runs of each. The floor and the game take turns, so that whatever else the machine is doing
/// weighs on both alike. The game's runs also tell their steps.
Starts medianStarts(const fs::path& folder) {
    std::vector<double> floor, game;
    std::array<std::vector<double>, StartSteps::count> steps;
    // An odd number of runs has a true middle: index 10 once sorted.
    for (int run = 0; run < 21; ++run) {
        floor.push_back(runChild(folder / "brenvale_floor", "1").millisecondsToFirstLine);
        const auto child = runChild(folder / "brenvale_bench", "--first-frame");
        game.push_back(child.millisecondsToFirstLine);
        std::istringstream told(child.rest);
        // One number for each step, appended to that step's own list.
        for (auto& step : steps)
            told >> step.emplace_back();
    }
    Starts starts{percentile(floor, 0.5), percentile(game, 0.5)};
    // Each step gets its own median, so the steps may come from different runs and need not add up
    // to any single start.
    for (int step = 0; step < StartSteps::count; ++step)
        starts.steps.times[step] = percentile(steps[step], 0.5);
    return starts;
}

/// By how much the resident memory grows over so many rounds, after warming up. The driver's own pools come and go by a
/// megabyte or two, so each end is the lowest of ten rounds.
double growth(int rounds, const std::function<void(int)>& round) {
    // With 200 rounds there are 240 levels, and the result is the lowest of levels 230 to 239 less
    // the lowest of levels 30 to 39. It is negative if memory shrank.
    constexpr int warmUp = 40, window = 10;
    std::vector<double> levels;
    for (int number = 0; number < warmUp + rounds; ++number) {
        round(number);
        // Free heap memory is given back before this reading, so space that the allocator merely
        // keeps does not count as growth.
        levels.push_back(residentMemory());
    }
    const auto lowestBefore = [&](int end) {
        return std::ranges::min(std::span(levels).subspan(end - window, window));
    };
    return lowestBefore(warmUp + rounds) - lowestBefore(warmUp);
}

int decimalsFor(double value, std::string_view unit) {
    // No unit means a count, shown whole. Otherwise 0.25 prints as 0.250 and 16.68 as 16.7.
    return unit.empty() ? 0 : value < 10 ? 3 : 1;
}

void row(std::string_view figure, double value, std::string_view unit, double bar) {
    // The bar takes its decimals from the measured value, so that the two columns can be compared
    // digit by digit. The verdict uses the unrounded numbers, and a value equal to its bar meets
    // it.
    const int decimals = decimalsFor(value, unit);
    fmt::print("{:<58}{:>9.{}f}{:>9.{}f} {:<4} {}\n", figure, value, decimals, bar, decimals, unit,
               value <= bar ? "met" : "MISSED");
}

/// A figure that says where a bar's measure goes, with no bar of its own.
void note(std::string_view figure, double value, std::string_view unit) {
    fmt::print("  {:<56}{:>9.{}f}{:>9} {}\n", figure, value, decimalsFor(value, unit), "", unit);
}

void benchmark(const fs::path& folder, const fs::path& dataDir) {
    // The children run before this process starts a game of its own, which would otherwise compete
    // with them.
    const auto [floorStart, start, startSteps] = medianStarts(folder);
    const Floor floor = measureFloor(folder / "brenvale_floor");

    Playtest playtest(folder / "package", dataDir);
    playtest.enterBattle();
    std::vector<double> whole, ownCode;
    int drawCalls = 0, filesOpened = 0;
    std::size_t quietAllocations = 0;
    for (int game = 0; game < measuredGames; ++game) {
        const auto samples = playtest.measureGame(measuredGrade);
        filesOpened += samples.filesOpened;
        // The frames of all games are pooled, so the percentiles are taken over them together,
        // while the draw calls keep the highest count of any one frame.
        for (const auto& frame : samples.frames) {
            whole.push_back(frame.whole);
            ownCode.push_back(frame.ownCode);
            drawCalls = std::max(drawCalls, frame.drawCalls);
            quietAllocations += frame.quiet ? frame.allocations : 0;
        }
    }
    // Read before the growth rounds, which play many more boards and could raise the peak. The
    // holders are copied for the same reason, as the watch goes on replacing its own.
    const double peak = peakMemory();
    const PeakHolders holders = playtest.peakHolders();
    // Grades run from 1 to 10 in turn, so each window of ten rounds in growth holds every grade
    // once and both ends compare like with like.
    const double overBoards = growth(200, [&](int number) { playtest.playBoard(number % 10 + 1); });
    const double overRestarts = growth(50, [&](int) { playtest.softRestart(); });

    fmt::print("The floor: {:.3f} ms a frame, {:.1f} ms to its first, {:.1f} MiB. The game: {} frames at grade {}.\n\n",
               floor.frame, floorStart, floor.memory, whole.size(), measuredGrade);
    fmt::print("{:<58}{:>9}{:>9}\n", "", "measured", "bar");
    // If the floor takes 0.5 ms a frame, the bars of these three rows are 1 ms, 0.05 ms and 0.5
    // ms.
    row("whole frame, drawing finished, median", percentile(whole, 0.5), "ms", 2 * floor.frame);
    row("our own code in a frame, median", percentile(ownCode, 0.5), "ms", floor.frame / 10);
    row("our own code in a frame, 99.9th percentile", percentile(ownCode, 0.999), "ms", floor.frame);
    row("draw calls in a frame, most", drawCalls, "", 80);
    row("allocations in all quiet frames", static_cast<double>(quietAllocations), "", 0);
    row("files opened in a game, first sounds and switches aside", filesOpened, "", 0);
    row("process start to first frame, median", start, "ms", 1.25 * floorStart);
    double stepsInAll = 0;
    for (int step = 0; step < StartSteps::count; ++step) {
        note(fmt::format("of which {}", StartSteps::names[step]), startSteps.times[step], "ms");
        stepsInAll += startSteps.times[step];
    }
    // The median start less the sum of the step medians, so it is an estimate and not a time that
    // was measured.
    note("of which the rest: process, GL, shaders, first draw", start - stepsInAll, "ms");
    row("peak memory", peak, "MiB", floor.memory + 55);
    // At most three folders, the largest first. The minimum matters because a span may not be cut
    // longer than it is.
    for (const auto& [folder, size] :
         std::span(holders.textureUsers).first(std::min<std::size_t>(3, holders.textureUsers.size())))
        note(fmt::format("textures at the peak, of {}", folder), size, "MiB");
    note("textures at the peak, in all", holders.textures, "MiB");
    note("heap in use at the peak, textures included", holders.heap, "MiB");
    row("memory growth over 200 boards", overBoards, "MiB", 2);
    row("memory growth over 50 soft restarts", overRestarts, "MiB", 2);
}

} // namespace

int main(int argc, char** argv) try {
    // SDL reads these when it starts, so they are set before any window exists. Child processes
    // inherit them, which puts the floor on the same offscreen driver as the game.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // The package and both child programs are looked up beside this executable, whatever the
    // working directory is.
    const auto folder = fs::canonical("/proc/self/exe").parent_path();
    // Declared ahead of any Playtest, so the game is gone before its data folder is removed.
    const ScratchFolder dataDir;

    // The string_view makes this compare the text and not two pointers.
    if (argc > 1 && argv[1] == std::string_view("--first-frame")) {
        Playtest playtest(folder / "package", dataDir.path);
        playtest.firstFrame();
        // One write, as the floor tells it: the first use of the standard output allocates its buffer, which in the
        // game's well-used heap can cost milliseconds that are no part of its start.
        static_cast<void>(write(STDOUT_FILENO, "first frame\n", 12));
        // Printed after the first line, when the parent has already stopped its clock, so taking
        // and telling the steps adds nothing to the measured start.
        for (const double time : StartSteps::measure().times)
            fmt::print("{}\n", time);
    } else {
        benchmark(folder, dataDir.path);
    }
    // A missed bar shows in the table alone and does not change the exit status.
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // By now the locals of main are destroyed, so the data folder has been removed here too.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
