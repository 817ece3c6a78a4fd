/*
 * Lays words out when they or the area change, and paints them only when a draw finds the picture
 * stale. The constructor, setText and resized all go through layOut, which zeroes _paintedDensity,
 * and draw repaints when that, the window's density or the tint's colour differs.
 */
#include "engine/ui/Text.h"

#include "engine/gfx/Renderer.h"

#include <glm/common.hpp>

namespace engine {

Text::Text(std::string_view text, TextStyle style) : _text(text), _style(std::move(style)) {
    setAnchor({0.5f, 0.5f});
    setColor(_style.color);
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    layOut();
}

void Text::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    // The colour is painted into the letters, since a tint would stain their outline too.
    const Color letters{tint.r, tint.g, tint.b};
    const float density = renderer.pixelDensity();
    if (density != _paintedDensity || letters != _paintedColor) {
        TextStyle style = _style;
        style.color = letters;
        _picture = TextPicture::paint(_block, style, density);
        _paintedDensity = density;
        _paintedColor = letters;
    }

    Rect rect = _picture.rect;
    // Words smaller than the area are shifted within it: with a left share of 0.5, words 120 wide
    // in an area of 200 start 40 in.
    rect.origin += (size() - _block.size()) * Vec2(leftShare(_style.align), 0.5f);
    // Letters are sharp only when their pixels meet the window's.
    if (toWorld.xAxis == Vec2(1, 0) && toWorld.yAxis == Vec2(0, 1))
        rect.origin = glm::round(toWorld(rect.origin) * density) / density - toWorld.origin;
    renderer.draw(_picture.frame, rect, toWorld, {.a = tint.a});
}

void Text::resized() {
    // The size that layOut sets itself ends here, or it would become a fixed area and the two
    // would call each other.
    if (size() == naturalSize())
        return;
    _style.area = size();
    layOut();
}

void Text::layOut() {
    _block = TextBlock::layOut(_text, _style);
    _paintedDensity = 0;
    setSize(naturalSize());
}

Vec2 Text::naturalSize() const {
    const Vec2 words = _block.size();
    return {_style.area.x > 0 ? _style.area.x : words.x, _style.area.y > 0 ? _style.area.y : words.y};
}

} // namespace engine
