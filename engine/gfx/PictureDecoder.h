#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a picture may be: neither side longer than the first, nor more pixels than the second.
struct PictureBound {
    std::size_t longestSide = 0;
    std::size_t mostPixels = 0;
};

/// A picture as the image library decoded it, its alpha not yet premultiplied. The sides are those of the library's
/// own header read, and stand also when it refused them: a picture beyond its bound is refused before any of its
/// pixels is allocated.
struct DecodedPicture {
    enum class Outcome { decoded, tooLong, tooManyPixels, damaged };

    Outcome outcome = Outcome::damaged;
    std::size_t width = 0;
    std::size_t height = 0;
    /// Rows from the top, exactly width times height.
    std::vector<Color> pixels;
    /// A PNG's canvas (`vpAg`) and place on it (`oFFs`), each when it lies before the pixel data in pixels.
    std::optional<Vec2> canvas;
    std::optional<Vec2> offset;
    /// Why a damaged file could not be decoded, in the library's words.
    std::string failure;
};

/// The library's one function, which decodes a whole PNG or JPEG file under a bound. This is all that the engine
/// and the image library know of each other.
using DecodePicture = void(std::string_view bytes, bool isPng, const PictureBound& bound, DecodedPicture& picture);

} // namespace engine
