#include "engine/gfx/Image.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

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
// first. These two answer the longer side of a file that is whole.

std::optional<std::size_t> measurePng(std::string_view bytes) {
    constexpr std::size_t width = 16, height = 20;
    if (bytes.find(pngEnd, height) == bytes.npos)
        return std::nullopt;
    return std::max(bigEndian(bytes.substr(width, 4)), bigEndian(bytes.substr(height, 4)));
}

std::optional<std::size_t> measureJpeg(std::string_view bytes) {
    constexpr auto frameHeaders = "\xC0\xC1\xC2\xC9\xCA"sv;
    constexpr std::size_t height = 5, width = 7;
    for (std::size_t at = jpegStart.size(); at + width + 2 < bytes.size() && bytes[at] == '\xFF';) {
        const auto field = [&](std::size_t offset) { return bigEndian(bytes.substr(at + offset, 2)); };
        const char marker = bytes[at + 1];
        if (frameHeaders.find(marker) != bytes.npos && bytes.find(jpegEnd, at) != bytes.npos)
            return std::max(field(width), field(height));
        at += marker == '\xFF' ? 1 : 2 + field(2);
    }
    return std::nullopt;
}

} // namespace

Image Image::decode(std::string_view bytes, std::string_view name, int longest) {
    const bool isPng = bytes.starts_with(pngStart);
    if (!isPng && !bytes.starts_with(jpegStart))
        fail("image {}: neither PNG nor JPEG", name);
    const auto side = isPng ? measurePng(bytes) : measureJpeg(bytes);
    if (!side)
        fail("image {}: cut off or damaged", name);
    if (*side > static_cast<std::size_t>(std::clamp(longest, 0, longestSide)))
        fail("image {}: larger than {} pixels", name, std::clamp(longest, 0, longestSide));

    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        fail("image {}: {}", name, SDL_GetError());

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + surface->w * surface->h}};
    if (isPng)
        for (Color& pixel : image.pixels)
            pixel = premultiplied(pixel);
    return image;
}

} // namespace engine
