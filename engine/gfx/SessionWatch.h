#pragma once

#include "engine/gfx/Window.h"

struct SDL_Window;

namespace engine {

/// Hears of the system's end of a window's session, which leaves no way back to the game's loop, and runs the handlers
/// for it where the system tells of it. It lets go of the window before the window goes.
class SessionWatch {
public:
    /// The handlers stay where they are while this lives, and may change there.
    SessionWatch(SDL_Window* window, const SessionEnd& handlers);
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;
    ~SessionWatch();

private:
    /// Runs the close and ends the process, since the system called from where it allows no return to the loop. A
    /// close that fails in turn only ends it sooner.
    [[noreturn]] void end();
    void ask();
    void goOn();

    struct Hook;

    const SessionEnd& _handlers;
    /// From the first close on.
    bool _ending = false;
    std::unique_ptr<Hook> _hook;
};

} // namespace engine
