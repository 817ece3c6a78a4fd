#pragma once

#include "engine/Engine.h"
#include "engine/gfx/Window.h"

namespace host {

/// The game in a desktop window, where the mouse is a finger and a few keys stand in for a phone's.
class Desktop {
public:
    /// `firstScene` opens as soon as start-up's battle has. The window takes the frame's size as the sizing says.
    /// The player's ways of ending a session, the system's too, are closes.
    Desktop(engine::Setup setup, std::optional<std::string> firstScene, engine::Window::Sizing sizing);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// Until the window is closed or the game ends. On Windows a start that fails before its first scene ends it at
    /// once, as an Error that tells the player what failed, where the log is and what the next start does.
    void run();

private:
    void frame(engine::Duration elapsed);
    void showIcon();
    void openFirstScene();
    void handle(const engine::PointerEvent& pointer);
    void handle(engine::KeyRelease key);
    void handle(engine::WindowChange change);
    [[nodiscard]] engine::Rect viewport() const;

    struct Side;

    engine::Window _window;
    std::shared_ptr<Side> _side;
    engine::Engine _engine;
    std::optional<std::string> _firstScene;
    bool _minimised = false;
};

} // namespace host
