/*
 * Measures and draws text through SDL_ttf with two faces opened from one file. The measuring face
 * keeps its size and has no hinting, so widths and line height stay the same whatever is drawn,
 * while the drawing face is resized at each render. A typeface is handed out only when both have
 * opened.
 */
#include "engine/gfx/Typeface.h"
#include "engine/core/Handle.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

using Face = Handle<TTF_Font, TTF_CloseFont>;

// Pairs a successful TTF_Init with one TTF_Quit; a copy would quit twice.
class FontLibrary {
public:
    FontLibrary() : _isOpen(TTF_Init() == 0) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() {
        if (_isOpen)
            TTF_Quit();
    }

    [[nodiscard]] bool isOpen() const { return _isOpen; }

private:
    bool _isOpen;
};

/// The file stays open and is read a letter at a time, since a Chinese font is several megabytes.
Face open(const char* file, int size, int hinting) {
    Face face(TTF_OpenFont(file, size));
    if (face) {
        // Without kerning a letter's advance does not depend on its neighbour, so advance() can
        // ask for one character alone.
        TTF_SetFontKerning(face.get(), false);
        TTF_SetFontHinting(face.get(), hinting);
    }
    return face;
}

class Faces : public Typeface {
public:
    Faces(const char* file, int measuringSize)
        : _measuring(open(file, measuringSize, TTF_HINTING_NONE)),
          _drawing(open(file, measuringSize, TTF_HINTING_LIGHT_SUBPIXEL)) {}

    [[nodiscard]] bool isOpen() const { return _measuring && _drawing; }

    [[nodiscard]] int advance(char32_t character) const override {
        int pixels = 0;
        TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        return pixels;
    }

    [[nodiscard]] int lineHeight() const override { return TTF_FontHeight(_measuring.get()); }

    [[nodiscard]] Mask render(const std::string& utf8Line, int steps, int resolution) override {
        // `steps` is a size in points, 72 to the inch: 12 at a resolution of 144 gives an em of 24
        // pixels.
        if (TTF_SetFontSizeDPI(_drawing.get(), steps, resolution, resolution) != 0)
            return {};
        // Shaded text has one byte for each pixel, from 0 outside the letters to 255 inside, which
        // serves as the mask.
        const Handle<SDL_Surface, SDL_FreeSurface> surface(
            TTF_RenderUTF8_Shaded(_drawing.get(), utf8Line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface)
            return {};
        Mask mask{surface->w, surface->h};
        // Rows may be longer than the width: with a pitch of 8, row 2 starts at byte 16 even if
        // the width is 5.
        for (int y = 0; y < mask.height; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, mask.width,
                        &mask.at(0, y));
        return mask;
    }

private:
    /// First, so that it closes last.
    FontLibrary _library;
    Face _measuring;
    Face _drawing;
};

} // namespace

extern "C" void openTypeface(const char* file, int measuringSize, std::unique_ptr<Typeface>& typeface,
                             std::string& failure) {
    auto faces = std::make_unique<Faces>(file, measuringSize);
    if (faces->isOpen())
        typeface = std::move(faces);
    else
        failure = TTF_GetError();
}

} // namespace engine
