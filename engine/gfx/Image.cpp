#include "engine/gfx/Image.h"

#include "engine/core/Error.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/io/Library.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto pngStart = "\x89PNG\r\n\x1A\n"sv;
constexpr auto pngEnd = "IEND\xAE\x42\x60\x82"sv;
constexpr auto jpegStart = "\xFF\xD8"sv;
constexpr auto jpegEnd = "\xFF\xD9"sv;

std::size_t bigEndian(std::string_view bytes) {
    std::size_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

// The decoders make up what is missing from a file and allocate whatever its header claims, so both are looked at
// first. These two answer the sides of a file that is whole.

struct Sides {
    std::size_t width;
    std::size_t height;
};

std::optional<Sides> measurePng(std::string_view bytes) {
    constexpr std::size_t width = 16, height = 20;
    if (bytes.find(pngEnd, height) == bytes.npos)
        return std::nullopt;
    return Sides{bigEndian(bytes.substr(width, 4)), bigEndian(bytes.substr(height, 4))};
}

std::optional<Sides> measureJpeg(std::string_view bytes) {
    constexpr auto frameHeaders = "\xC0\xC1\xC2\xC9\xCA"sv;
    constexpr std::size_t height = 5, width = 7;
    for (std::size_t at = jpegStart.size(); at + width + 2 < bytes.size() && bytes[at] == '\xFF';) {
        const auto field = [&](std::size_t offset) { return bigEndian(bytes.substr(at + offset, 2)); };
        const char marker = bytes[at + 1];
        if (frameHeaders.find(marker) != bytes.npos && bytes.find(jpegEnd, at) != bytes.npos)
            return Sides{field(width), field(height)};
        at += marker == '\xFF' ? 1 : 2 + field(2);
    }
    return std::nullopt;
}

/// The chunks `vpAg` (the canvas, in pixels) and `oFFs` (the place on it, in pixels) that a cut picture carries before
/// its pixel data.
struct Cut {
    Vec2 canvas{};
    Vec2 offset{};
};

Cut readCut(std::string_view bytes, std::string_view name, Vec2 size) {
    const auto signedNumber = [](std::string_view field) {
        return static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bigEndian(field))));
    };
    Cut cut;
    bool hasCanvas = false, hasOffset = false;
    constexpr std::size_t chunkFraming = 12, inPixels = 9;
    for (std::size_t at = pngStart.size(); at + chunkFraming <= bytes.size();) {
        const std::size_t length = bigEndian(bytes.substr(at, 4));
        const auto type = bytes.substr(at + 4, 4);
        const auto data = bytes.substr(at + 8, std::min(length, bytes.size() - at - 8));
        if (type == "IDAT" || data.size() < length)
            break;
        const bool givenInPixels = length == inPixels && data[8] == 0;
        if (type == "vpAg" && givenInPixels) {
            cut.canvas = {signedNumber(data.substr(0, 4)), signedNumber(data.substr(4, 4))};
            hasCanvas = true;
        } else if (type == "oFFs" && givenInPixels) {
            cut.offset = {signedNumber(data.substr(0, 4)), signedNumber(data.substr(4, 4))};
            hasOffset = true;
        }
        at += chunkFraming + length;
    }
    if (!hasCanvas || !hasOffset)
        return {};
    if (cut.offset.x < 0 || cut.offset.y < 0 || cut.offset.x + size.x > cut.canvas.x ||
        cut.offset.y + size.y > cut.canvas.y)
        fail("image {}: a cut that does not lie on its canvas", name);
    return cut;
}

} // namespace

Image Image::decode(std::string_view bytes, std::string_view name, int longest) {
    const bool isPng = bytes.starts_with(pngStart);
    if (!isPng && !bytes.starts_with(jpegStart))
        fail("image {}: neither PNG nor JPEG", name);
    const auto sides = isPng ? measurePng(bytes) : measureJpeg(bytes);
    if (!sides)
        fail("image {}: cut off or damaged", name);
    const auto [width, height] = *sides;
    if (std::max(width, height) > static_cast<std::size_t>(std::clamp(longest, 0, longestSide)))
        fail("image {}: larger than {} pixels", name, std::clamp(longest, 0, longestSide));
    // Both sides are at most the longest now, so their product does not overflow.
    if (width * height > mostPixels)
        fail("image {}: {} x {} pixels, more than the {} that a picture may have", name, width, height, mostPixels);

    const auto decodePicture = libraryFunction<DecodePicture>("image", "decodePicture");
    if (!decodePicture)
        fail("image {}: the image library is missing", name);
    Image image;
    std::string failure;
    decodePicture(bytes, isPng, image, failure);
    if (image.pixels.empty())
        fail("image {}: {}", name, failure);
    if (isPng) {
        for (Color& pixel : image.pixels)
            pixel = premultiplied(pixel);
        const auto [canvas, offset] = readCut(bytes, name, {image.width, image.height});
        image.canvas = canvas;
        image.offset = offset;
    }
    return image;
}

} // namespace engine
