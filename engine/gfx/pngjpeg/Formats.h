#pragma once

#include "engine/gfx/PictureDecoder.h"

namespace engine {

void decodePng(std::string_view bytes, const PictureBound& bound, DecodedPicture& picture);
void decodeJpeg(std::string_view bytes, const PictureBound& bound, DecodedPicture& picture);

/// Whether the sides that a header read found are within the bound; if not, says which way they are not.
[[nodiscard]] inline bool admits(const PictureBound& bound, DecodedPicture& picture) {
    if (picture.width == 0 || picture.height == 0) {
        picture.failure = "a picture with no pixels";
        return false;
    }
    if (picture.width > bound.longestSide || picture.height > bound.longestSide)
        picture.outcome = DecodedPicture::Outcome::tooLong;
    else if (picture.width * picture.height > bound.mostPixels)
        picture.outcome = DecodedPicture::Outcome::tooManyPixels;
    else
        return true;
    return false;
}

} // namespace engine
