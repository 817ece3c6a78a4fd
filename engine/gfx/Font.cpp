#include "engine/gfx/Font.h"

#include "engine/core/Error.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Typeface.h"
#include "engine/io/Files.h"
#include "engine/io/Library.h"

#include <cmath>

namespace engine {
namespace {

/// Measures come in whole pixels, so they are taken from very large letters.
constexpr int measuringSize = 1024;
/// Sizes are whole numbers too; a lower resolution makes them finer.
constexpr int stepsPerPixel = 8;
constexpr int resolution = 72 / stepsPerPixel;
/// As a multiple of the font size.
constexpr float tallestLine = 8;

} // namespace

struct Font::Faces {
    std::unique_ptr<Typeface> typeface;
};

Font::Font(const std::string& file) : _faces(std::make_unique<Faces>()) {
    const auto open = libraryFunction<OpenTypeface>("font", "openTypeface");
    if (!open)
        fail("font {}: the font library is missing", file);
    std::string failure;
    open(file.c_str(), measuringSize, _faces->typeface, failure);
    if (!_faces->typeface)
        fail("font {}: {}", file, failure);
    // Every text's height is a multiple of this, and an area's number of lines a quotient.
    if (const float height = lineHeight(); !(height > 0 && height <= tallestLine))
        fail("font {}: its line height is damaged", file);
}

Font::~Font() = default;

float Font::advance(char32_t character) const {
    return static_cast<float>(_faces->typeface->advance(character)) / measuringSize;
}

float Font::lineHeight() const {
    return static_cast<float>(_faces->typeface->lineHeight()) / measuringSize;
}

Mask Font::render(std::u32string_view line, float size) {
    const int steps = static_cast<int>(std::lround(size * stepsPerPixel));
    if (steps < stepsPerPixel)
        return {};
    return _faces->typeface->render(encodeUtf8(line), steps, resolution);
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
