#include "engine/ui/Button.h"

#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr Color heldShade{200, 200, 200};

} // namespace

Button::Button(SpriteFrame image) : ImageView(std::move(image)) {
    setTouchEnabled(true);
}

void Button::setImages(SpriteFrame normal, SpriteFrame pressed) {
    setImage(std::move(normal));
    _pressedImage = std::move(pressed);
}

void Button::setTitle(std::string_view title) {
    _title = title;
    if (_label) {
        _label->setText(_title);
    } else if (!_title.empty()) {
        _label = add(make<Text>(_title, _titleStyle));
        _label->setPosition(size() / 2.0f);
    }
}

void Button::setTitleStyle(TextStyle style) {
    _titleStyle = std::move(style);
    if (const auto old = std::move(_label))
        old->removeFromParent();
    setTitle(_title);
}

void Button::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    if (!isPressed())
        drawImage(renderer, image(), toWorld, tint);
    else if (_pressedImage.texture)
        drawImage(renderer, _pressedImage, toWorld, tint);
    else
        drawImage(renderer, image(), toWorld, tint * heldShade);
}

void Button::resized() {
    ImageView::resized();
    if (_label)
        _label->setPosition(size() / 2.0f);
}

} // namespace engine
