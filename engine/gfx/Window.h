#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/gfx/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// A finger, or the mouse with its left button.
struct PointerEvent {
    enum class Phase { Down, Moved, Up };

    /// No finger has this id.
    static constexpr int mouse = 0;

    Phase phase;
    int id;
    /// In pixels from the window's lower left corner.
    Vec2 position;
};

enum class KeyRelease { Escape, F1, Menu };

enum class WindowChange { Minimised, Restored, Closed };

using WindowEvent = std::variant<PointerEvent, KeyRelease, WindowChange>;

/// The sides of the frame, title bar included, that the system draws around a window, in pixels.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// What the game does where the system ends its session with no way back to the game's loop: the display is gone, or
/// Windows logs off or shuts down.
struct SessionEnd {
    /// Runs what a close runs, and the process ends after it. It may draw nothing. Windows runs it when it asks
    /// whether its session may end, too, since it may end the game at any time after that.
    std::function<void()> close;
    /// Windows goes on with its session after it asked, because another program refused.
    std::function<void()> goesOn;
};

/// A resizable window whose GL context is current while it lives: OpenGL ES 2, or on Windows a desktop OpenGL with ES 2
/// compatibility. SIGINT, SIGTERM and SIGHUP, and on Windows the console's Ctrl+C, closing, log-off and shut-down,
/// count as closing it.
class Window {
public:
    /// A size that the player chose is kept as it is; the game's own is shrunk to its display.
    enum class Sizing { AsGiven, FitDisplay };

    /// The size is in points, which are pixels but on a scaled display. With `FitDisplay` the window, frame and
    /// title bar included, fits the usable area of its display, without the task bar, at the size's shape. Either way
    /// its title bar is on the screen. Having no display or no context is an Error.
    Window(const std::string& title, Vec2 size, Sizing sizing);
    ~Window();

    /// Until it is given another. Without one, such an end ends the process there.
    void onSessionEnd(SessionEnd handlers);

    /// Shows the picture in the title bar and the task bar. On Windows the window keeps the executable's own icon,
    /// which holds a picture drawn for each size that the system shows, where this one would be shrunk.
    void showIcon(const Image& picture);

    /// In pixels.
    [[nodiscard]] Vec2 drawableSize() const;
    /// The time between two pictures of its screen.
    [[nodiscard]] Duration refreshInterval() const;
    /// Shows what was drawn. It waits for the screen only where the driver can.
    void swap();
    /// What was drawn since the last swap.
    [[nodiscard]] Image readPixels() const;

    [[nodiscard]] std::optional<WindowEvent> pollEvent();
    /// Sleeps until something happens or the time is up.
    [[nodiscard]] std::optional<WindowEvent> waitEvent(Duration timeout);

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

bool openInBrowser(const std::string& url);

/// The largest rectangle of the frame's shape in the middle of a window, in whole pixels.
[[nodiscard]] Rect letterbox(Vec2 frameSize, Vec2 windowSize);

/// The size in points of a window of the wanted size's shape, no larger than it, that fits the display's usable area
/// (in points) with its borders around it (in pixels, of which a point holds `pixelsPerPoint`). An empty usable area
/// is one that the system could not tell, and leaves the wanted size.
[[nodiscard]] Vec2 fittedWindowSize(Vec2 wanted, Vec2 usableArea, const WindowBorders& borders, float pixelsPerPoint);

/// Where the inside of a window of that size in points goes on the display's usable area (in points), with its borders
/// around it: in the middle, or at the area's top or left where the window is larger than the room, so that the title
/// bar stays on the screen and the window hangs off the bottom or the right.
[[nodiscard]] Vec2 placedWindowCorner(Vec2 size, Rect usableArea, const WindowBorders& borders, float pixelsPerPoint);

} // namespace engine
