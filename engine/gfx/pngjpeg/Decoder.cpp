/*
 * Decodes bytes as PNG or JPEG, as the caller's flag says.
 */
#include "engine/gfx/pngjpeg/Formats.h"

namespace engine {

extern "C" void decodePicture(std::string_view bytes, bool isPng, const PictureBound& bound, DecodedPicture& picture) {
    picture = {};
    if (isPng)
        decodePng(bytes, bound, picture);
    else
        decodeJpeg(bytes, bound, picture);
    // A JPEG that fails midway leaves its pixels already allocated.
    if (picture.outcome != DecodedPicture::Outcome::decoded)
        picture.pixels = {};
}

} // namespace engine
