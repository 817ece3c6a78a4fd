#pragma once

#include "engine/gfx/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One row of glyphs of equal size, in character order.
struct GlyphFont {
    SpriteFrame image;
    Vec2 glyphSize{};
    char first = '0';
};

/// A short text drawn from a picture of glyphs. A character that the picture lacks leaves a gap.
class AtlasLabel : public Widget {
public:
    AtlasLabel(std::string_view text, GlyphFont font);

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string_view text);
    [[nodiscard]] const GlyphFont& font() const { return _font; }
    void setFont(GlyphFont font);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    void fitToText();

    std::string _text;
    GlyphFont _font;
};

} // namespace engine
