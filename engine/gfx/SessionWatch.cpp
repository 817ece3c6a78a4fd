#include "engine/gfx/SessionWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#else
#include <X11/Xlib.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

#ifdef _WIN32
/// Windows asks its windows whether the session may end and then tells them whether it does, each by a message that it
/// sends to the window, which passes SDL's message hook by, and once the last is answered it may end the process at
/// any moment. So the window's own procedure hears them first, and the close runs before either is answered.
struct SessionWatch::Hook {
    static LRESULT CALLBACK hear(HWND shown, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                 DWORD_PTR data) {
        auto& watch = *reinterpret_cast<SessionWatch*>(data);
        if (message == WM_QUERYENDSESSION)
            watch.ask();
        else if (message == WM_ENDSESSION && wParam)
            watch.end();
        else if (message == WM_ENDSESSION)
            watch.goOn();
        return DefSubclassProc(shown, message, wParam, lParam);
    }

    Hook(HWND shown, SessionWatch& watch) : shown(shown) {
        if (!SetWindowSubclass(shown, hear, 0, reinterpret_cast<DWORD_PTR>(&watch)))
            this->shown = nullptr;
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() {
        if (shown)
            RemoveWindowSubclass(shown, hear, 0);
    }

    HWND shown;
};
#else
/// Xlib ends the process from inside its call, with a complaint, when the display goes away, as it does when the player
/// logs out or the desktop ends. In place of that exit, from which Xlib allows no return, the game runs its close and
/// ends. The GL context is gone with the display, so the close may draw nothing, nor call X.
struct SessionWatch::Hook {
    Hook(Display* display, SessionWatch& watch) : display(display) {
        // Xlib's own handler complains and exits before it comes to the display's exit.
        earlier = XSetIOErrorHandler([](Display*) { return 0; });
        XSetIOErrorExitHandler(
            display, [](Display*, void* data) { static_cast<SessionWatch*>(data)->end(); }, &watch);
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() {
        XSetIOErrorExitHandler(display, nullptr, nullptr);
        XSetIOErrorHandler(earlier);
    }

    Display* display;
    XIOErrorHandler earlier = nullptr;
};
#endif

SessionWatch::SessionWatch(SDL_Window* window, const SessionEnd& handlers) : _handlers(handlers) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info))
        return;
#ifdef _WIN32
    if (info.subsystem == SDL_SYSWM_WINDOWS)
        _hook = std::make_unique<Hook>(info.info.win.window, *this);
#else
    if (info.subsystem == SDL_SYSWM_X11)
        _hook = std::make_unique<Hook>(info.info.x11.display, *this);
#endif
}

SessionWatch::~SessionWatch() = default;

void SessionWatch::end() {
    if (!std::exchange(_ending, true) && _handlers.close)
        _handlers.close();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void SessionWatch::ask() {
    if (!std::exchange(_ending, true) && _handlers.close)
        _handlers.close();
}

void SessionWatch::goOn() {
    if (std::exchange(_ending, false) && _handlers.goesOn)
        _handlers.goesOn();
}

} // namespace engine
