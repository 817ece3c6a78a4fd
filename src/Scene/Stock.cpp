/*
 * Builds the plain button and the centred picture that scenes share. Both come back without a
 * parent, so the caller must add them.
 */
#include "src/Scene/Stock.h"

#include "engine/scene/Director.h"

namespace brenvale {

std::shared_ptr<Button> stockButton(Vec2 size, std::string_view title, float fontSize, Color color) {
    auto button = make<Button>("Default/Button_Normal.png");
    // Slicing lets the picture stretch to the size set next without distorting its corners.
    button->sliceByThirds();
    button->setSize(size);
    button->setTitleStyle({.fontSize = fontSize, .color = color});
    button->setTitle(title);
    return button;
}

std::shared_ptr<Sprite> backdrop(std::string_view imagePath) {
    auto picture = make<Sprite>(imagePath);
    picture->setPosition(screenCenter());
    return picture;
}

} // namespace brenvale
