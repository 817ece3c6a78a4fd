#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can take one touch at a time, while it is shown. A touch that is released off the widget counts as
/// cancelled.
class Widget : public Node {
public:
    Widget();

    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return _touchEnabled; }
    /// True at first.
    void setSwallowTouches(bool swallows) { _listener.setSwallows(swallows); }

    /// Each replaces the earlier handler. A click is a touch that begins and ends on the widget.
    void onClick(std::function<void(Widget&)> handler);
    void onTouch(std::function<void(Widget&, TouchPhase)> handler);
    /// The touch that it follows, or followed last.
    [[nodiscard]] const Touch& touch() const { return _touch; }

protected:
    /// Whether its touch is on it right now.
    [[nodiscard]] bool isPressed() const;
    [[nodiscard]] virtual bool isTouchedAt(Vec2 point) const { return isAt(point); }
    /// Runs before the handlers.
    virtual void touched(TouchPhase) {}

private:
    [[nodiscard]] bool accepts(const Touch& touch) const;
    void follow(const Touch& touch, TouchPhase phase);

    ListenerHandle _listener;
    Handler<void(Widget&)> _onClick;
    Handler<void(Widget&, TouchPhase)> _onTouch;
    Touch _touch;
    bool _touchEnabled = false;
};

/// A container, with a plain background if it is given one.
class Panel : public Widget {
public:
    explicit Panel(Vec2 size = {}, Color background = {0, 0, 0, 0});

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    Color _background;
};

} // namespace engine
