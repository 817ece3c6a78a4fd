#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can take one touch at a time. A touch that is released off the widget counts as cancelled.
class Widget : public Node {
public:
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const;
    /// True at first.
    void setSwallowTouches(bool swallows);

    /// Each replaces the earlier handler. A click is a touch that begins and ends on the widget.
    void onClick(std::function<void(Widget&)> handler);
    void onTouch(std::function<void(Widget&, TouchPhase)> handler);
    /// The touch that it follows, or followed last.
    [[nodiscard]] const Touch& touch() const;
};

/// A container, with a plain background if it is given one.
class Panel : public Widget {
public:
    explicit Panel(Vec2 size = {}, Color background = {0, 0, 0, 0});
};

} // namespace engine
