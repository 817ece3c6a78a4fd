#pragma once

#include "engine/gfx/Image.h"

#include <string>
#include <string_view>

namespace engine {

/// The library's one function, which decodes a whole PNG or JPEG file into the picture's size and pixels, their alpha
/// not yet premultiplied, or else says why it cannot. This is all that the engine and the image library know of each
/// other.
using DecodePicture = void(std::string_view bytes, bool isPng, Image& picture, std::string& failure);

} // namespace engine
