#pragma once

#include "engine/gfx/TextPicture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A text, as large as its words or its style's area, rasterised at the window's pixel density when it is first seen.
class Text : public Widget {
public:
    /// A font that is missing is an Error.
    explicit Text(std::string_view text = {}, TextStyle style = {});

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string_view text);
    [[nodiscard]] const TextStyle& style() const { return _style; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    /// A size that it is given becomes its area.
    void resized() override;

private:
    void layOut();
    [[nodiscard]] Vec2 naturalSize() const;

    std::string _text;
    TextStyle _style;
    TextBlock _block;
    TextPicture _picture;
    /// Zero while the picture is out of date.
    float _paintedDensity = 0;
    Color _paintedColor;
};

} // namespace engine
