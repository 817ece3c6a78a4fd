#pragma once

#include "bench/Probes.h"
#include "engine/Engine.h"
#include "engine/gfx/Window.h"
#include "engine/scene/DrawList.h"

namespace bench {

/// One frame of a game, its times in milliseconds.
struct FrameSample {
    double whole;
    /// Stepping, and building the batches.
    double ownCode;
    int drawCalls;
    std::size_t allocations;
    /// No train departed, turned, arrived or left, and no label changed.
    bool quiet;
};

struct GameSamples {
    std::vector<FrameSample> frames;
    /// Not counting the first use of a sound or of a switch's picture.
    int filesOpened = 0;
};

/// The real game, offscreen at 1280 x 720 and sixty frames to the second of game time.
class Playtest {
public:
    Playtest(const std::filesystem::path& package, const std::filesystem::path& dataDir);

    /// Steps, draws, and waits until the drawing is finished.
    void frame();
    /// The same without the look at the memory that ends `frame`, which is the benchmark's own work and no part of the
    /// game's start.
    void firstFrame();
    /// Runs on to the start screen and presses its button.
    void enterBattle();
    /// The test player plays one board to its end, with every frame drawn and measured.
    [[nodiscard]] GameSamples measureGame(int grade);
    /// Plays one board to its end, drawing a frame now and then.
    void playBoard(int grade);
    void softRestart();
    /// As they were when the peak memory was last reached.
    [[nodiscard]] const PeakHolders& peakHolders() const { return _peakWatch.holders(); }

private:
    void startBoard(int grade);
    void finishDrawing();

    std::vector<std::filesystem::path> _roots;
    engine::Window _window;
    engine::Engine _engine;
    engine::DrawList _drawList;
    PeakWatch _peakWatch;
};

} // namespace bench
