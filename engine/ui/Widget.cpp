/*
 * Turns the touches of one listener into presses and clicks, and fills a panel's background. The
 * listener's callbacks go through follow, which records the touch, runs the touched hook and then
 * the two handlers.
 */
#include "engine/ui/Widget.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Widget::Widget() {
    _listener = listen(TouchListener{
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                // A second finger is refused while the first is still held.
                if (!accepts(touch) || _listener.hasTouch())
                    return false;
                follow(touch, TouchPhase::Began);
                return true;
            },
        .moved = [this](const Touch& touch) { follow(touch, TouchPhase::Moved); },
        .ended =
            [this](const Touch& touch) { follow(touch, accepts(touch) ? TouchPhase::Ended : TouchPhase::Cancelled); },
        .cancelled = [this](const Touch& touch) { follow(touch, TouchPhase::Cancelled); },
    });
}

void Widget::onClick(std::function<void(Widget&)> handler) {
    _onClick.set(std::move(handler));
}

void Widget::onTouch(std::function<void(Widget&, TouchPhase)> handler) {
    _onTouch.set(std::move(handler));
}

bool Widget::isPressed() const {
    return _listener.hasTouch() && accepts(_touch);
}

bool Widget::accepts(const Touch& touch) const {
    return _touchEnabled && isShown() && isTouchedAt(touch.position);
}

void Widget::follow(const Touch& touch, TouchPhase phase) {
    _touch = touch;
    touched(phase);
    // The hook or a handler may take the widget out of the scene, so this is asked again before
    // each handler.
    if (isRunning())
        _onTouch(*this, phase);
    if (isRunning() && phase == TouchPhase::Ended)
        _onClick(*this);
}

Panel::Panel(Vec2 size, Color background) : _background(background) {
    setSize(size);
}

void Panel::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    // A background whose product with the tint has no alpha costs no draw.
    if (const Color color = _background * tint; color.a != 0)
        renderer.fill({{}, size()}, toWorld, color);
}

} // namespace engine
