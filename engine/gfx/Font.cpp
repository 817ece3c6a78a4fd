#include "engine/gfx/Font.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Face = Handle<TTF_Font, TTF_CloseFont>;

/// Measures come in whole pixels, so they are taken from very large letters.
constexpr int measuringSize = 1024;
/// Sizes are whole numbers too; a lower resolution makes them finer.
constexpr int stepsPerPixel = 8;
constexpr int resolution = 72 / stepsPerPixel;
/// As a multiple of the font size.
constexpr float tallestLine = 8;

class FontLibrary {
public:
    FontLibrary() {
        if (TTF_Init() != 0)
            fail("no fonts: {}", TTF_GetError());
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

/// The file stays open and is read a letter at a time, since a Chinese font is several megabytes.
Face open(const std::string& file, int hinting) {
    Face face(TTF_OpenFont(file.c_str(), measuringSize));
    if (!face)
        fail("font {}: {}", file, TTF_GetError());
    TTF_SetFontKerning(face.get(), false);
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

} // namespace

struct Font::Faces {
    FontLibrary library;
    Face measuring;
    Face drawing;
};

Font::Font(const std::string& file) : _faces(std::make_unique<Faces>()) {
    _faces->measuring = open(file, TTF_HINTING_NONE);
    _faces->drawing = open(file, TTF_HINTING_LIGHT_SUBPIXEL);
    // Every text's height is a multiple of this, and an area's number of lines a quotient.
    if (const float height = lineHeight(); !(height > 0 && height <= tallestLine))
        fail("font {}: its line height is damaged", file);
}

Font::~Font() = default;

float Font::advance(char32_t character) const {
    int pixels = 0;
    TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return static_cast<float>(pixels) / measuringSize;
}

float Font::lineHeight() const {
    return static_cast<float>(TTF_FontHeight(_faces->measuring.get())) / measuringSize;
}

Mask Font::render(std::u32string_view line, float size) {
    TTF_Font* face = _faces->drawing.get();
    const int steps = static_cast<int>(std::lround(size * stepsPerPixel));
    if (steps < stepsPerPixel || TTF_SetFontSizeDPI(face, steps, resolution, resolution) != 0)
        return {};

    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Shaded(face, encodeUtf8(line).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface)
        return {};

    Mask mask{surface->w, surface->h};
    for (int y = 0; y < mask.height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, mask.width, &mask.at(0, y));
    return mask;
}

std::shared_ptr<Font> FontCache::load(std::string_view path) {
    const auto file = files().fullPath(path);
    if (!file)
        fail("font {}: no such file", path);
    auto& font = _fonts[*file];
    if (!font) {
        const auto start = std::chrono::steady_clock::now();
        font = std::make_shared<Font>(*file);
        _opening += std::chrono::steady_clock::now() - start;
    }
    return font;
}

} // namespace engine
