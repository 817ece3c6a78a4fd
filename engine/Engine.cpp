#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/Program.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "engine/io/Library.h"
#include "engine/io/Store.h"
#include "engine/io/System.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"
#include "engine/runtime/Globals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/Input.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

Engine::Services* current = nullptr;

/// Makes the services reachable from before the first is built until after the last is gone.
class Registration {
public:
    explicit Registration(Engine::Services* services) {
        if (current)
            fail("an engine is running already");
        current = services;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { current = nullptr; }
};

Engine::Services& services() {
    if (!current)
        fail("no engine is running");
    return *current;
}

/// Loads the libraries behind the message types, the pictures and the texts, which a start soon needs in that order,
/// while the main thread reads the game's settings and tables.
class LibraryPreload {
public:
    LibraryPreload() { preloadLibraries({"protobuf", "image", "font"}, _lifetime); }

private:
    Lifetime _lifetime;
};

} // namespace

/// Each may use those above it, also while it is built or destroyed.
struct Engine::Services {
    explicit Services(Setup chosen) : setup(std::move(chosen)) {}

    Setup setup;
    Registration registration{this};
    std::mutex crashMutex;
    CrashReceiver crashReceiver;
    ErrorReporter errorReporter{setup.errorObserver};
    Random rng;
    MainQueue mainQueue;
    Files files{setup.packageRoot, setup.writableRoot};
    LibraryPreload preload;
    Store store{setup.writableRoot / storeFileName};
    Audio audio{setup.soundObserver};
    Http http;
    WebSockets webSockets;
    Modules modules;
    Globals globals;
    ProgramCache programs;
    TextureCache textures;
    FrameCache frames;
    FontCache fonts;
    Renderer renderer;
    Events events;
    Scheduler scheduler;
    Input input;
    Director director{setup.frameSize};
};

Engine::Engine(Setup setup) : _services(std::make_unique<Services>(std::move(setup))) {
    // Before the game can give a worker anything to do.
    setUpHeap();
}

Engine::~Engine() {
    // All that belongs to the game ends first, while every service is still there for its destructors.
    http().close();
    webSockets().close();
    mainQueue().close();
    setErrorHandler({});
    director().dropScenes();
    globals().restore({});
    modules().restore({});
    _services->setup.nativeSide.reset();
}

void Engine::step(Duration elapsed) {
    // A scene that a click has replaced must be gone before a completion can find it.
    director().releaseDismissed();
    mainQueue().drain();
    guarded([&] { director().step(std::clamp(elapsed, Duration::zero(), longestStep)); });
}

void Engine::draw(const Rect& viewport) {
    renderer().setViewport(viewport);
    guarded([] { director().draw(renderer()); });
    programs().releaseCompiler();
}

void printLine(std::string_view line) {
    if (current && current->setup.console) {
        current->setup.console(line);
        return;
    }
    writeText(stdout, fmt::format("{}\n", line));
}

void warnLine(std::string_view line) {
    printLine(line);
}

std::string recordCrash(std::string_view report) noexcept {
    if (!current)
        return {};
    const std::unique_lock lock(current->crashMutex, std::try_to_lock);
    if (lock && current->crashReceiver) {
        try {
            return current->crashReceiver(report);
        } catch (...) {
            // The console has the report already.
        }
    }
    return {};
}

void setCrashReceiver(CrashReceiver receiver) {
    const std::scoped_lock lock(services().crashMutex);
    services().crashReceiver = std::move(receiver);
}

std::chrono::sys_seconds wallClock() {
    return std::chrono::floor<std::chrono::seconds>(services().setup.wallClock());
}

// clang-format off
Platform platform() { return services().setup.platform; }
NativeSide& nativeSide() { return *services().setup.nativeSide; }
ErrorReporter& errorReporter() { return services().errorReporter; }
Random& rng() { return services().rng; }
MainQueue& mainQueue() { return services().mainQueue; }
Files& files() { return services().files; }
Store& store() { return services().store; }
Audio& audio() { return services().audio; }
Http& http() { return services().http; }
WebSockets& webSockets() { return services().webSockets; }
Modules& modules() { return services().modules; }
Globals& globals() { return services().globals; }
ProgramCache& programs() { return services().programs; }
TextureCache& textures() { return services().textures; }
FrameCache& frames() { return services().frames; }
FontCache& fonts() { return services().fonts; }
Renderer& renderer() { return services().renderer; }
Events& events() { return services().events; }
Scheduler& scheduler() { return services().scheduler; }
Input& input() { return services().input; }
Director& director() { return services().director; }
// clang-format on

} // namespace engine
