#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// Shows the left part of its picture.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    [[nodiscard]] float percent() const { return _percent; }
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    float _percent = 100;
};

class CheckBox : public ImageView {
public:
    enum class Event { Selected, Unselected };

    CheckBox(SpriteFrame box, SpriteFrame mark);

    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }
    void onEvent(std::function<void(CheckBox&, Event)> handler);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    void touched(TouchPhase phase) override;

private:
    SpriteFrame _mark;
    Handler<void(CheckBox&, Event)> _onEvent;
    bool _selected = false;
};

class Slider : public ImageView {
public:
    enum class Event { Grabbed, PercentChanged, Released };

    Slider(SpriteFrame track, SpriteFrame knob);

    [[nodiscard]] float percent() const { return _percent; }
    void setPercent(float percent);
    void onEvent(std::function<void(Slider&, Event)> handler);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    void touched(TouchPhase phase) override;
    [[nodiscard]] bool isTouchedAt(Vec2 point) const override;

private:
    [[nodiscard]] Rect knobRect() const;

    SpriteFrame _knob;
    Handler<void(Slider&, Event)> _onEvent;
    float _percent = 0;
};

} // namespace engine
