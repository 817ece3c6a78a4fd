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

/// A short text drawn from a picture of glyphs.
class AtlasLabel : public Widget {
public:
    AtlasLabel(std::string_view text, GlyphFont font);

    [[nodiscard]] const std::string& text() const;
    void setText(std::string_view text);
    [[nodiscard]] const GlyphFont& font() const;
    void setFont(GlyphFont font);
};

} // namespace engine
