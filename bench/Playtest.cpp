/*
 * Runs the game's own engine without a player at the screen, pressing its buttons with made-up
 * touches and letting a test player steer. A battle must be entered before a board can be started,
 * and each board then runs until its victory panel shows. Measured games time stepping, batch
 * building and drawing apart, and compare a description of the scene before and after each frame
 * to tell quiet frames from busy ones. Unmeasured boards take long steps and draw rarely. On
 * nearly every path the peak memory is looked at after each step.
 */
#include "bench/Playtest.h"

#include "bench/Probes.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/skeleton/Skeleton.h"
#include "src/Main.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Update.h"
#include "src/Scene/SceneBattle/SceneBattle.h"
#include "tests/support/Allocations.h"
#include "tests/support/game/Player.h"

#include <fmt/format.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace bench {

using namespace brenvale;

namespace {

constexpr Vec2 frameSize{1280, 720};
constexpr Duration frameTime = Duration(1s) / 60;

// Ends the process at once, without destructors or exit handlers, so that no figures are reported
// for a game that failed.
void abandon(const Error& error) {
    fmt::print(stderr, "the game failed: {}\n", error.what());
    std::_Exit(EXIT_FAILURE);
}

std::shared_ptr<Node> widget(std::string_view name) {
    return director().runningScene()->get(name);
}

// Both halves of the touch arrive with no step between them. The widget must exist in the running
// scene, since it is used unchecked.
void tap(std::string_view name) {
    const Vec2 point = widget(name)->worldBounds().center();
    input().touchBegan(0, point);
    input().touchEnded(0, point);
}

/// Changes when a train departs, turns, arrives or leaves, and when a label does.
std::set<std::string> describeGame() {
    // A visible figure adds its address and animation, so two with the same animation stay apart.
    // A turn swaps one entry for another, while a figure that goes away makes the set smaller,
    // which measureGame relies on.
    std::set<std::string> state;
    for (const auto& label : allOf<AtlasLabel>(*director().runningScene()))
        state.insert(label->name() + label->text());
    for (const auto& figure : allOf<Skeleton>(*runningBoard()))
        if (figure->isVisible())
            state.insert(fmt::format("{} {}", fmt::ptr(figure.get()), figure->animation(0)));
    return state;
}

bool isSoundOrSwitch(const std::filesystem::path& file) {
    return file.extension() == ".mp3" || file.parent_path().filename() == "Switch";
}

} // namespace

// The window is declared before the engine and so outlives it. The wall clock stands still at one
// second past the epoch, which gives every run the same time, and console lines are dropped.
Playtest::Playtest(const std::filesystem::path& package, const std::filesystem::path& dataDir)
    : _roots{package, dataDir}, _window("bench", frameSize, engine::Window::Sizing::AsGiven),
      _engine({.frameSize = frameSize,
               .packageRoot = package,
               .writableRoot = dataDir,
               .wallClock = [] { return std::chrono::sys_seconds(1s); },
               .console = [](std::string_view) {},
               .errorObserver = abandon}),
      _peakWatch(package) {
    launch();
}

void Playtest::finishDrawing() {
    _engine.draw({{}, frameSize});
    // Makes the caller's timing include the drawing itself and not just the handing over of
    // commands.
    gl().Finish();
}

void Playtest::frame() {
    firstFrame();
    _peakWatch.notice();
}

void Playtest::firstFrame() {
    _engine.step(frameTime);
    finishDrawing();
}

void Playtest::enterBattle() {
    while (sceneManager->islocking())
        frame();
    // Sixty frames are one second of game time.
    for (int count = 0; count < 60; ++count)
        frame();
    tap("Button_2");
    frame();
}

// The running scene must be the battle, as the cast does not check it. A victory panel left from
// the board before is dismissed first; on the first board there is none.
void Playtest::startBoard(int grade) {
    if (widget("Node_2")->isVisible())
        tap("Button_21");
    static_cast<SceneBattle&>(*director().runningScene()).resetGame(grade);
    frame();
}

GameSamples Playtest::measureGame(int grade) {
    startBoard(grade);
    // A real frame hands its batches to GL as part of drawing, so they are built once more to be timed alone.
    const auto buildBatches = [this] {
        renderer().begin(visibleSize(), black);
        _drawList.draw(director().runningScene(), renderer());
    };
    // Built once ahead of the loop, so that whatever the first use of the draw list costs stays
    // out of the samples.
    buildBatches();

    GameSamples samples;
    // Created after the board has started, so files opened by that start are not counted.
    OpenedFiles opened(_roots);
    std::set<std::filesystem::path> used;
    Player player;
    const auto victory = widget("Node_2");
    for (auto state = describeGame(); !victory->isVisible();) {
        player.steer();
        // The count spans stepping and building alone. Steering, drawing and describing the scene
        // fall outside it.
        const auto allocationsBefore = allocationCount();
        const double stepping = milliseconds([&] { _engine.step(frameTime); });
        const double building = milliseconds(buildBatches);
        const auto allocations = allocationCount() - allocationsBefore;
        const double drawing = milliseconds([&] { finishDrawing(); });
        _peakWatch.notice();

        // Puts the new description into state and keeps the one from the frame before for
        // comparison.
        const auto before = std::exchange(state, describeGame());
        // A train that has left asked for that on the frame before, which is so the end of its arrival.
        if (state.size() < before.size())
            samples.frames.back().quiet = false;
        // With 1 ms of stepping, 0.5 ms of building and 3 ms of drawing, the whole is 4 ms and our
        // own code 1.5 ms.
        samples.frames.push_back(
            {stepping + drawing, stepping + building, renderer().drawCalls(), allocations, state == before});
        // The first opening of a given sound or switch picture adds 0, and a second opening of it
        // adds 1. Any other file adds 1 every time.
        for (const auto& file : opened.take())
            samples.filesOpened += !(isSoundOrSwitch(file) && used.insert(file).second);
    }
    // That frame belongs to the victory panel.
    samples.frames.pop_back();
    return samples;
}

void Playtest::playBoard(int grade) {
    startBoard(grade);
    Player player;
    const auto victory = widget("Node_2");
    for (int count = 0; !victory->isVisible(); ++count) {
        player.steer();
        // The engine clamps a step to this length, so it is the most game time that one call can
        // cover.
        _engine.step(Engine::longestStep);
        if (count % 100 == 0)
            finishDrawing();
        _peakWatch.notice();
    }
}

void Playtest::softRestart() {
    Update::reset();
    enterBattle();
}

} // namespace bench
