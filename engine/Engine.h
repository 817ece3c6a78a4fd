#pragma once

#include "engine/core/Error.h"
#include "engine/core/Geometry.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

/// What the host, or a test, decides.
struct Setup {
    Platform platform = Platform::Linux;
    Vec2 frameSize{1280, 720};
    std::filesystem::path packageRoot;
    std::filesystem::path writableRoot;
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
    std::shared_ptr<NativeSide> nativeSide = std::make_shared<NativeSide>();
    /// Receives each console line; standard output when empty.
    std::function<void(std::string_view)> console;
    /// Sees every error that the frame loop catches, before the game's handler does.
    ErrorHandler errorObserver;
    /// Hears of every sound file that is asked to play.
    std::function<void(std::string_view path)> soundObserver;
};

/// The one process-wide object. It owns every service, which the functions `director()`, `files()`, `textures()` and
/// their like hand out while it lives. It needs a current GL context, which must outlive it.
class Engine {
public:
    /// A longer frame counts as this, so that a stall never fast-forwards a game.
    static constexpr Duration longestStep = 100ms;

    explicit Engine(Setup setup);
    ~Engine();

    /// Delivers what background work has finished, and then lets time pass.
    void step(Duration elapsed);
    /// Draws into that part of the window, given in pixels from its lower left corner.
    void draw(const Rect& viewport);

    struct Services;

private:
    std::unique_ptr<Services> _services;
};

} // namespace engine
