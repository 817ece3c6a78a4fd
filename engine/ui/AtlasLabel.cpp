#include "engine/ui/AtlasLabel.h"

#include "engine/gfx/Renderer.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string_view text, GlyphFont font) : _text(text), _font(std::move(font)) {
    setAnchor({0.5f, 0.5f});
    fitToText();
}

void AtlasLabel::setText(std::string_view text) {
    _text = text;
    fitToText();
}

void AtlasLabel::setFont(GlyphFont font) {
    _font = std::move(font);
    fitToText();
}

void AtlasLabel::fitToText() {
    setSize(_font.glyphSize * Vec2(_text.size(), 1));
}

void AtlasLabel::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    if (!_font.image.texture)
        return;
    SpriteFrame glyph = _font.image;
    Rect target{{}, _font.glyphSize};
    for (const char letter : _text) {
        const float left = static_cast<float>(letter - _font.first) * _font.glyphSize.x;
        if (left >= 0 && left + _font.glyphSize.x <= _font.image.rect.size.x) {
            glyph.rect = {_font.image.rect.origin + Vec2(left, 0), _font.glyphSize};
            renderer.draw(glyph, target, toWorld, tint);
        }
        target.origin.x += _font.glyphSize.x;
    }
}

} // namespace engine
