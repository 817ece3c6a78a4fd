/*
 * Turns the bytes of a PNG or JPEG file into an Image. The first bytes choose the format, a
 * function fetched from the image library decodes under a bound on sides and pixels, and each
 * outcome but success becomes an Error. PNG pixels are premultiplied afterwards, and a cut PNG
 * also gets its canvas and its place there.
 */
#include "engine/gfx/Image.h"

#include "engine/core/Error.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/io/Library.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto pngStart = "\x89PNG\r\n\x1A\n"sv;
constexpr auto jpegStart = "\xFF\xD8"sv;

} // namespace

Image Image::decode(std::string_view bytes, std::string_view name, int longest) {
    const bool isPng = bytes.starts_with(pngStart);
    if (!isPng && !bytes.starts_with(jpegStart))
        fail("image {}: neither PNG nor JPEG", name);
    const auto decodePicture = libraryFunction<DecodePicture>("image", "decodePicture");
    if (!decodePicture)
        fail("image {}: the image library is missing", name);
    // The library reads the sides from the file's header and refuses them there, before it allocates a pixel.
    const auto longestAllowed = static_cast<std::size_t>(std::clamp(longest, 0, longestSide));
    // Its outcome starts as damaged, so a decoder that returns without setting one counts as a
    // failure.
    DecodedPicture decoded;
    decodePicture(bytes, isPng, {longestAllowed, mostPixels}, decoded);
    switch (decoded.outcome) {
    case DecodedPicture::Outcome::tooLong: fail("image {}: larger than {} pixels", name, longestAllowed);
    case DecodedPicture::Outcome::tooManyPixels:
        fail("image {}: {} x {} pixels, more than the {} that a picture may have", name, decoded.width, decoded.height,
             mostPixels);
    case DecodedPicture::Outcome::damaged: fail("image {}: cut off or damaged ({})", name, decoded.failure);
    case DecodedPicture::Outcome::decoded: break;
    }
    // Image::at indexes by row and width without a check, so there must be exactly one Color for
    // each pixel.
    if (decoded.pixels.size() != decoded.width * decoded.height)
        fail("image {}: the image library decoded other sides than it read", name);

    Image image{static_cast<int>(decoded.width), static_cast<int>(decoded.height), std::move(decoded.pixels)};
    // JPEG carries no alpha, so only a PNG needs this. A channel of 200 at alpha 128 becomes (200
    // * 128 + 127) / 255 = 100.
    if (isPng) {
        for (Color& pixel : image.pixels)
            pixel = premultiplied(pixel);
        // A cut picture carries its canvas and its place on it.
        if (decoded.canvas && decoded.offset) {
            const Vec2 canvas = *decoded.canvas, offset = *decoded.offset;
            // A picture 40 wide on a canvas 100 wide may have an offset.x from 0 to 60.
            if (offset.x < 0 || offset.y < 0 || offset.x + static_cast<float>(image.width) > canvas.x ||
                offset.y + static_cast<float>(image.height) > canvas.y)
                fail("image {}: a cut that does not lie on its canvas", name);
            image.canvas = canvas;
            image.offset = offset;
        }
    }
    return image;
}

} // namespace engine
