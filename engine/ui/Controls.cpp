#include "engine/ui/Controls.h"

#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

float clampPercent(float percent) {
    return percent > 0 ? std::min(percent, 100.0f) : 0;
}

} // namespace

void LoadingBar::setPercent(float percent) {
    _percent = clampPercent(percent);
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    if (!image().texture || _percent == 0)
        return;
    const Vec2 share{_percent / 100, 1};
    SpriteFrame part = image();
    part.rect.size *= share;
    renderer.draw(part, {{}, size() * share}, toWorld, tint);
}

CheckBox::CheckBox(SpriteFrame box, SpriteFrame mark) : ImageView(std::move(box)), _mark(std::move(mark)) {
    setTouchEnabled(true);
}

void CheckBox::onEvent(std::function<void(CheckBox&, Event)> handler) {
    _onEvent.set(std::move(handler));
}

void CheckBox::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    ImageView::draw(renderer, toWorld, tint);
    if (_selected)
        drawImage(renderer, _mark, toWorld, tint);
}

void CheckBox::touched(TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    _selected = !_selected;
    _onEvent(*this, _selected ? Event::Selected : Event::Unselected);
}

Slider::Slider(SpriteFrame track, SpriteFrame knob) : ImageView(std::move(track)), _knob(std::move(knob)) {
    setTouchEnabled(true);
}

void Slider::setPercent(float percent) {
    _percent = clampPercent(percent);
}

void Slider::onEvent(std::function<void(Slider&, Event)> handler) {
    _onEvent.set(std::move(handler));
}

Rect Slider::knobRect() const {
    return {size() * Vec2(_percent / 100, 0.5f) - _knob.rect.size / 2.0f, _knob.rect.size};
}

bool Slider::isTouchedAt(Vec2 point) const {
    return isAt(point) || toWorld().bounds(knobRect()).contains(point);
}

void Slider::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    ImageView::draw(renderer, toWorld, tint);
    if (_knob.texture)
        renderer.draw(_knob, knobRect(), toWorld, tint);
}

void Slider::touched(TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        _onEvent(*this, Event::Released);
        return;
    }
    if (phase == TouchPhase::Began)
        _onEvent(*this, Event::Grabbed);
    const float before = _percent;
    setPercent(100 * toWorld().inverse()(touch().position).x / size().x);
    if (_percent != before && isRunning())
        _onEvent(*this, Event::PercentChanged);
}

} // namespace engine
