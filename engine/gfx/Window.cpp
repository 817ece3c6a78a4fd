#include "engine/gfx/Window.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/SessionWatch.h"

#include <SDL.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <csignal>
#endif
#include <glm/common.hpp>

#include <algorithm>
#include <string>

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

/// SDL's reason for the failure of the call since its error was cleared, if it gave one.
std::string freshError() {
    const std::string_view error = SDL_GetError();
    return error.empty() ? "" : fmt::format(": {}", error);
}

bool isDriverChosen() {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return wanted && *wanted;
}

#ifdef _WIN32
/// Ctrl+C, Ctrl+Break, a console that closes and a log-off or shut-down that the console tells of end the game as
/// SIGINT and SIGTERM do elsewhere. The system ends the process as soon as this returns from the last three, so then it
/// waits for the game to end first.
BOOL WINAPI closeOnConsoleSignal(DWORD signal) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    if (signal == CTRL_CLOSE_EVENT || signal == CTRL_LOGOFF_EVENT || signal == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

/// The executable's manifest makes the game aware of each display's scale, so that Windows does not stretch a blurred
/// picture of it. SDL is told the same, and then counts the window's size in points as the system does: at 150 % a
/// window of 1280 x 720 is 1920 x 1080 pixels, the drawable size that the frame fills.
void followDisplayScale() {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
}
#else
/// A terminal that closes hangs up, and that is a close as SIGTERM is, which SDL turns into one. Sending a signal is
/// one of the few things that a handler may do.
void closeOnHangUp(int /*signal*/) {
    kill(getpid(), SIGTERM);
}
#endif

class VideoSystem {
public:
    VideoSystem() {
#ifdef _WIN32
        SetConsoleCtrlHandler(closeOnConsoleSignal, TRUE);
        followDisplayScale();
#endif
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifndef _WIN32
        // Wayland cannot work without that folder, and trying it would print a complaint of its own.
        if (!isDriverChosen() && !SDL_getenv("XDG_RUNTIME_DIR"))
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_OVERRIDE);
#endif
        SDL_ClearError();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("no display{}", freshError());
#ifndef _WIN32
        // As SDL does with the other two, a hang-up that the game's starter chose to ignore stays ignored.
        struct sigaction hangUp {};
        if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_DFL) {
            hangUp.sa_handler = closeOnHangUp;
            sigemptyset(&hangUp.sa_mask);
            hangUp.sa_flags = SA_RESTART;
            sigaction(SIGHUP, &hangUp, nullptr);
        }
#endif
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
#ifdef _WIN32
        SetConsoleCtrlHandler(closeOnConsoleSignal, FALSE);
#else
        struct sigaction hangUp {};
        if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == closeOnHangUp)
            std::signal(SIGHUP, SIG_DFL);
#endif
    }
};

/// Without a display SDL falls back on drivers that show nothing, which only suits those who asked for them.
bool fellBackToNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !isDriverChosen();
}

std::optional<WindowEvent> keyRelease(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyRelease::Escape;
    case SDLK_F1: return KeyRelease::F1;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyRelease::Menu;
    default: return std::nullopt;
    }
}

/// Windows drivers, and Wine, offer desktop OpenGL far more often than OpenGL ES, and one with ES 2 compatibility
/// draws the same.
struct ContextKind {
    SDL_GLprofile profile;
    int major;
    int minor;
    bool desktop;
    const char* name;
    const char* needs;
};

#ifdef _WIN32
constexpr ContextKind wanted{SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1, true, "OpenGL 2.1",
                             "2.1 with ES 2 compatibility"};
#else
constexpr ContextKind wanted{SDL_GL_CONTEXT_PROFILE_ES, 2, 0, false, "OpenGL ES 2", "OpenGL ES 2.0"};
#endif

/// Of the current context, as "OpenGL 1.1" or "OpenGL ES 3.2".
std::string glVersion() {
    const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
    const auto* version = getString ? getString(GL_VERSION) : nullptr;
    if (!version)
        return "OpenGL of unknown version";
    const std::string_view text = reinterpret_cast<const char*>(version);
    constexpr std::string_view es = "OpenGL ES ";
    const bool isEs = text.starts_with(es);
    const auto number = isEs ? text.substr(es.size()) : text;
    const auto end = number.find_first_not_of("0123456789.");
    auto figures = number.substr(0, end);
    // Major and minor only: "4.6.0" reads "4.6".
    if (const auto point = figures.find('.'); point != figures.npos)
        figures = figures.substr(0, figures.find('.', point + 1));
    return fmt::format("{}{}", isEs ? es : "OpenGL ", figures.empty() ? "of unknown version" : figures);
}

/// What the driver gives to one who asks for no particular version: ES first on the platforms that want ES.
std::optional<std::string> offeredGl() {
    Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                                                  16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window)
        return std::nullopt;
    for (const bool es : {!wanted.desktop, false}) {
        SDL_GL_ResetAttributes();
        if (es) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        }
        if (const Handle<void, SDL_GL_DeleteContext> context(SDL_GL_CreateContext(window.get())); context)
            return glVersion();
    }
    return std::nullopt;
}

/// Says what is missing and what the driver offers instead. A failing system call may leave a stale text behind in
/// SDL's error, such as "Success.", so SDL's reason is told only for a window that could not be opened at all.
[[noreturn]] void failForContext(bool hasWindow, const std::optional<std::string>& offered) {
    if (!hasWindow && !offered) {
        SDL_ClearError();
        const Handle<SDL_Window, SDL_DestroyWindow> plain(
            SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16, SDL_WINDOW_HIDDEN));
        if (!plain)
            fail("cannot open a window{}", freshError());
    }
    fail("no {} context: the driver offers {}; the game needs {}. Updating the graphics driver may bring it.",
         wanted.name, offered.value_or("no OpenGL"), wanted.needs);
}

} // namespace

struct Window::Native {
    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    GlFunctions gl;
    std::optional<CurrentGl> currentGl;
    bool minimised = false;
    /// The system's ids of the fingers that are down. A finger's place here gives it a small id of ours.
    std::vector<std::optional<SDL_FingerID>> fingers;
    SessionEnd sessionEnd;
    /// Declared after the window, so that it ends first.
    std::optional<SessionWatch> sessionWatch;

    Vec2 drawableSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    Vec2 size() const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return size;
    }

    /// Sizes the window to its display's usable area if the sizing says so, and places it there so that its title bar
    /// is on the screen, unless the borders are those that it was placed with already. Answers the borders that it was
    /// placed with.
    WindowBorders place(Vec2 wanted, Sizing sizing, const std::optional<WindowBorders>& placed) {
        SDL_Window* const shown = window.get();
        WindowBorders borders;
        if (SDL_GetWindowBordersSize(shown, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
            borders = {};
        const bool same = placed && borders.top == placed->top && borders.left == placed->left &&
                          borders.bottom == placed->bottom && borders.right == placed->right;
        SDL_Rect usable{};
        const int display = SDL_GetWindowDisplayIndex(shown);
        if (same || display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
            return borders;
        const float pixelsPerPoint = size().x > 0 ? drawableSize().x / size().x : 1;
        const Vec2 area(usable.w, usable.h);
        const glm::ivec2 points =
            sizing == Sizing::FitDisplay ? fittedWindowSize(wanted, area, borders, pixelsPerPoint) : wanted;
        SDL_SetWindowSize(shown, points.x, points.y);
        const glm::ivec2 corner = placedWindowCorner(points, {{usable.x, usable.y}, area}, borders, pixelsPerPoint);
        SDL_SetWindowPosition(shown, corner.x, corner.y);
        return borders;
    }

    /// Takes shares of the window's size, from its top left corner.
    PointerEvent pointer(Phase phase, int id, Vec2 share) const {
        return {phase, id, Vec2(share.x, 1 - share.y) * drawableSize()};
    }

    PointerEvent mouse(Phase phase, int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return pointer(phase, PointerEvent::mouse, Vec2(x, y) / Vec2(size));
    }

    PointerEvent finger(Phase phase, const SDL_TouchFingerEvent& event) {
        auto place = std::ranges::find(fingers, std::optional(event.fingerId));
        if (place == fingers.end())
            place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (place == fingers.end())
            place = fingers.emplace(place);
        *place = event.fingerId;
        if (phase == Phase::Up)
            place->reset();
        return pointer(phase, 1 + static_cast<int>(place - fingers.begin()), {event.x, event.y});
    }

    std::optional<WindowEvent> change(const SDL_WindowEvent& event) {
        const bool hidden = event.event == SDL_WINDOWEVENT_MINIMIZED;
        const bool shown = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (minimised ? !shown : !hidden)
            return std::nullopt;
        minimised = hidden;
        return minimised ? WindowChange::Minimised : WindowChange::Restored;
    }

    std::optional<WindowEvent> translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK))
                return std::nullopt;
            return mouse(Phase::Moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return finger(Phase::Moved, event.tfinger);
        case SDL_FINGERUP: return finger(Phase::Up, event.tfinger);
        case SDL_KEYUP: return keyRelease(event.key.keysym.sym);
        case SDL_WINDOWEVENT: return change(event.window);
        case SDL_QUIT: return WindowChange::Closed;
        default: return std::nullopt;
        }
    }
};

Window::Window(const std::string& title, Vec2 size, Sizing sizing) : _native(std::make_unique<Native>()) {
    if (fellBackToNoScreen())
        fail("no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, wanted.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, wanted.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, wanted.minor);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    // Hidden until it has its size, so that it never shows larger than the screen.
    _native->window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (_native->window)
        _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) {
        const bool hasWindow = _native->window != nullptr;
        _native->window.reset();
        failForContext(hasWindow, offeredGl());
    }
    if (wanted.desktop && !SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility"))
        failForContext(true, glVersion() + " without ES 2 compatibility");
    _native->gl = GlFunctions::load(wanted.desktop);
    _native->currentGl.emplace(_native->gl);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();

    const auto borders = _native->place(size, sizing, std::nullopt);
    SDL_ShowWindow(_native->window.get());
    // A window manager of X11 tells the frame's size only once the window is shown.
    SDL_PumpEvents();
    _native->place(size, sizing, borders);
    _native->sessionWatch.emplace(_native->window.get(), _native->sessionEnd);
}

Window::~Window() = default;

void Window::onSessionEnd(SessionEnd handlers) {
    _native->sessionEnd = std::move(handlers);
}

void Window::showIcon([[maybe_unused]] const Image& picture) {
#ifndef _WIN32
    std::vector<Color> straight = picture.pixels;
    for (Color& pixel : straight) {
        const auto divided = [&](int channel) {
            return static_cast<std::uint8_t>(pixel.a ? std::min(255, (channel * 255 + pixel.a / 2) / pixel.a) : 0);
        };
        pixel = {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
    }
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), picture.width, picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface)
        SDL_SetWindowIcon(_native->window.get(), surface.get());
#endif
}

Vec2 Window::drawableSize() const {
    return _native->drawableSize();
}

Duration Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_native->window.get()), &mode);
    return Duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void Window::swap() {
    SDL_GL_SwapWindow(_native->window.get());
}

Image Window::readPixels() const {
    const glm::ivec2 size = drawableSize();
    Image image{size.x, size.y, std::vector<Color>(static_cast<std::size_t>(size.x) * size.y)};
    gl().ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return image;
}

std::optional<WindowEvent> Window::pollEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto ours = _native->translate(event))
            return ours;
    return std::nullopt;
}

std::optional<WindowEvent> Window::waitEvent(Duration timeout) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(timeout, 0ns) / 1ms));
    return pollEvent();
}

bool openInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

Vec2 fittedWindowSize(Vec2 wanted, Vec2 usableArea, const WindowBorders& borders, float pixelsPerPoint) {
    if (usableArea.x <= 0 || usableArea.y <= 0 || pixelsPerPoint <= 0)
        return wanted;
    const Vec2 around = glm::ceil(Vec2(borders.left + borders.right, borders.top + borders.bottom) / pixelsPerPoint);
    const Vec2 room = glm::max(usableArea - around, Vec2(1));
    const float scale = std::min({1.0f, room.x / wanted.x, room.y / wanted.y});
    // A little over, so that the side that fills the room keeps its whole length whatever the rounding.
    return glm::max(glm::floor(wanted * scale + Vec2(1e-3f)), Vec2(1));
}

Vec2 placedWindowCorner(Vec2 size, Rect usableArea, const WindowBorders& borders, float pixelsPerPoint) {
    const Vec2 perPoint = Vec2(pixelsPerPoint > 0 ? pixelsPerPoint : 1);
    const Vec2 before = glm::ceil(Vec2(borders.left, borders.top) / perPoint);
    const Vec2 around = glm::ceil(Vec2(borders.left + borders.right, borders.top + borders.bottom) / perPoint);
    const Vec2 spare = glm::max(glm::floor((usableArea.size - size - around) / 2.0f), Vec2(0));
    return usableArea.origin + spare + before;
}

Rect letterbox(Vec2 frameSize, Vec2 windowSize) {
    const Vec2 scale = windowSize / frameSize;
    const Vec2 size = glm::round(frameSize * std::min(scale.x, scale.y));
    return {glm::floor((windowSize - size) / 2.0f), size};
}

} // namespace engine
