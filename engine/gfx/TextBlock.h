#pragma once

#include "engine/gfx/TextStyle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A text broken into lines, in points, and so the same at every pixel density.
struct TextBlock {
    struct Line {
        std::u32string characters;
        /// As a multiple of the font size.
        float width = 0;
    };

    /// Takes any bytes. Of a text that is too long to be read on a screen only the start is kept.
    [[nodiscard]] static TextBlock layOut(std::string_view text, const TextStyle& style);

    std::shared_ptr<Font> font;
    /// The style's, or less where that did not fit.
    float fontSize = 0;
    std::vector<Line> lines;

    /// Of the letters, without their outline.
    [[nodiscard]] Vec2 size() const;
};

} // namespace engine
