#pragma once

#include "engine/gfx/Font.h"

#include <memory>
#include <string>

namespace engine {

/// One font file, open at a size for measuring and at any size for drawing. This is all that the engine and the font
/// library know of each other.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// In whole pixels at the measuring size.
    [[nodiscard]] virtual int advance(char32_t character) const = 0;
    [[nodiscard]] virtual int lineHeight() const = 0;
    /// A size is given in steps of the resolution's points, which are finer than pixels. An empty mask when the line
    /// cannot be drawn at that size.
    [[nodiscard]] virtual Mask render(const std::string& utf8Line, int steps, int resolution) = 0;
};

/// The library's one function. It leaves the typeface null, and says why, for a file that is no font.
using OpenTypeface = void(const char* file, int measuringSize, std::unique_ptr<Typeface>& typeface,
                          std::string& failure);

} // namespace engine
