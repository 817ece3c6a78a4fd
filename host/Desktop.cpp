#include "host/Desktop.h"

#include "engine/core/Console.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "host/System.h"
#include "src/Main.h"
#include "src/Manager/SceneManager.h"

#include <thread>
#include <utility>

namespace host {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

#ifdef _WIN32
constexpr Platform thisPlatform = Platform::Windows;
#else
constexpr Platform thisPlatform = Platform::Linux;
#endif

constexpr std::string_view iconFile = "res/image/icon.png";
constexpr int iconSide = 64;

Setup onDesktop(Setup setup, std::shared_ptr<NativeSide> side) {
    setup.platform = thisPlatform;
    setup.nativeSide = std::move(side);
    return setup;
}

} // namespace

struct Desktop::Side : NativeSide {
    bool openUrl(const std::string& url) override { return openInBrowser(url); }

    void failedToStart(const std::string& error, const std::string& logFile, bool removesDownloads) override {
        if (reported)
            return;
        reported = true;
        auto report = "the game could not start: " + error;
        if (!logFile.empty())
            report += "\nThe log is " + shownPath(pathOf(logFile)) + ".";
        if (removesDownloads)
            report += "\nThe next start removes the downloaded content and plays the installed game.";
        // Windows draws nothing of the error, so its player learns of it in a box as the game ends. Elsewhere the
        // error stands over the scene, and the console has the report.
        if (thisPlatform == Platform::Windows)
            failure = std::move(report);
        else
            reportFailure(report);
    }

    bool reported = false;
    /// The report that ends the game.
    std::optional<std::string> failure;
};

Desktop::Desktop(Setup setup, std::optional<std::string> firstScene, Window::Sizing sizing)
    : _window("Brenvale", setup.frameSize, sizing), _side(std::make_shared<Side>()),
      _engine(onDesktop(std::move(setup), _side)), _firstScene(std::move(firstScene)) {
    // A session that goes on after Windows asked to end it comes back as from the background.
    _window.onSessionEnd({.close = [] { guarded(brenvale::applicationWillTerminate); },
                          .goesOn = [] { guarded(brenvale::applicationWillEnterForeground); }});
}

Desktop::~Desktop() {
    // The window outlives the game.
    _window.onSessionEnd({});
}

void Desktop::run() {
    brenvale::launch();
    auto lastFrame = Clock::now();
    bool iconShown = false;
    while (!director().hasEnded()) {
        if (_side->failure)
            fail("{}", *_side->failure);
        if (const auto event = _minimised ? _window.waitEvent(250ms) : _window.pollEvent()) {
            std::visit([this](const auto& kind) { handle(kind); }, *event);
        } else if (!_minimised) {
            const auto now = Clock::now();
            frame(now - std::exchange(lastFrame, now));
            // Windows shows the executable's own icon.
            if (thisPlatform != Platform::Windows && !std::exchange(iconShown, true))
                showIcon();
            // A little short of the screen's rhythm, so that where swapping waits for the screen it still sets the
            // pace.
            std::this_thread::sleep_until(now + _window.refreshInterval() - 500us);
        }
    }
    guarded(brenvale::applicationWillTerminate);
}

void Desktop::frame(Duration elapsed) {
    _engine.step(elapsed);
    guarded([this] { openFirstScene(); });
    _engine.draw(viewport());
    _window.swap();
}

/// After the first frame, which it would otherwise hold up: the picture decoder is a library that start-up loads in the
/// background. The icon comes from the package alone, which no download changes; without it the window keeps the
/// system's.
void Desktop::showIcon() {
    try {
        const auto bytes = readFile(pathOf(files().packagePath()) / iconFile, 64 * 1024);
        _window.showIcon(Image::decode(bytes, iconFile, iconSide));
    } catch (const Error& error) {
        print(error.what());
    }
}

void Desktop::openFirstScene() {
    if (!_firstScene || director().isFading())
        return;
    if (const auto scenes = brenvale::sceneManager.find(); scenes && !scenes->islocking())
        scenes->open(*std::exchange(_firstScene, std::nullopt));
}

void Desktop::handle(const PointerEvent& pointer) {
    const Rect area = viewport();
    const Vec2 point = (pointer.position - area.origin) / area.size * visibleSize();
    switch (pointer.phase) {
    case PointerEvent::Phase::Down: return input().touchBegan(pointer.id, point);
    case PointerEvent::Phase::Moved: return input().touchMoved(pointer.id, point);
    case PointerEvent::Phase::Up: return input().touchEnded(pointer.id, point);
    }
}

void Desktop::handle(KeyRelease key) {
    input().keyReleased(key == KeyRelease::Escape ? Key::Back : Key::Menu);
}

void Desktop::handle(WindowChange change) {
    if (change == WindowChange::Closed)
        return director().end();
    _minimised = change == WindowChange::Minimised;
    guarded(_minimised ? brenvale::applicationDidEnterBackground : brenvale::applicationWillEnterForeground);
}

Rect Desktop::viewport() const {
    return letterbox(director().frameSize(), _window.drawableSize());
}

} // namespace host
