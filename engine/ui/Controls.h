#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// Shows the left part of its picture.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    [[nodiscard]] float percent() const;
    void setPercent(float percent);
};

class CheckBox : public ImageView {
public:
    enum class Event { Selected, Unselected };

    CheckBox(SpriteFrame box, SpriteFrame mark);

    [[nodiscard]] bool isSelected() const;
    void setSelected(bool selected);
    void onEvent(std::function<void(CheckBox&, Event)> handler);
};

class Slider : public ImageView {
public:
    enum class Event { Grabbed, PercentChanged, Released };

    Slider(SpriteFrame track, SpriteFrame knob);

    [[nodiscard]] float percent() const;
    void setPercent(float percent);
    void onEvent(std::function<void(Slider&, Event)> handler);
};

} // namespace engine
