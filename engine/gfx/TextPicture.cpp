/*
 * Paints a laid-out text block into one texture and works out the rectangle, in points, that the
 * texture goes into. The density is settled first, since every later measure in pixels depends on
 * it. The lines are then gathered in one coverage mask, which bold may thicken, and only then does
 * colour come in, outline before letters. The result is uploaded as a texture, so painting a block
 * that is not empty needs a current GL context.
 */
#include "engine/gfx/TextPicture.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/GrownMask.h"
#include "engine/gfx/Image.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float longestSide = 4096;
constexpr float mostPixels = 3840 * 2160;
/// What bold adds to each side of a stroke, and how far a letter may lean out of its line, as shares of the font size.
constexpr float boldness = 1.0f / 56;
constexpr float overhang = 1.0f / 8;

/// False for NaN, too.
bool isPositive(float value) {
    return value > 0 && std::isfinite(value);
}

void stamp(Mask& target, const Mask& source, glm::ivec2 at) {
    // The bounds clip the source to the target: at x = -2 the copy starts with source column 2,
    // which lands in column 0. Where stamps overlap the greater coverage stays, so a line's empty
    // pixels never wipe out its neighbour's letters.
    for (int y = std::max(0, -at.y); y < std::min(source.height, target.height - at.y); ++y)
        for (int x = std::max(0, -at.x); x < std::min(source.width, target.width - at.x); ++x)
            target.at(at.x + x, at.y + y) = std::max(target.at(at.x + x, at.y + y), source.at(x, y));
}

/// Lays a colour over the image, through the mask.
void paintOver(Image& image, const Mask& mask, Color color) {
    // One index serves both, so mask and image must have the same sides.
    for (std::size_t at = 0; at < mask.coverage.size(); ++at) {
        const int alpha = mask.coverage[at] * color.a / 255;
        if (alpha == 0)
            continue;
        // Adding 127 rounds to the nearest value. White at alpha 64 over a transparent pixel gives
        // (255 * 64 + 127) / 255 = 64 in all four channels, so the image comes out premultiplied.
        const auto mixed = [&](int over, int under) {
            return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
        };
        Color& pixel = image.pixels[at];
        pixel = {mixed(color.r, pixel.r), mixed(color.g, pixel.g), mixed(color.b, pixel.b), mixed(255, pixel.a)};
    }
}

} // namespace

TextPicture TextPicture::paint(const TextBlock& block, const TextStyle& style, float pixelDensity) {
    const Vec2 size = block.size();
    if (!isPositive(size.x) || !isPositive(size.y) || !isPositive(pixelDensity))
        return {};

    const float outline = std::clamp(style.outline.width, 0.0f, block.fontSize / 2);
    const float border = outline + block.fontSize * overhang;
    const Vec2 whole = size + 2 * border;
    const float longest = std::min(longestSide, static_cast<float>(Texture::largestSide()));
    // The lowest limit wins: 2000 x 500 points with the border, wanted at density 3, get 4096 /
    // 2000 = 2.048 if the card takes such a side.
    const float density =
        std::min({pixelDensity, longest / std::max(whole.x, whole.y), std::sqrt(mostPixels / (whole.x * whole.y))});
    const float fontSize = block.fontSize * density;
    const float margin = std::ceil(border * density) + 1;
    const Vec2 pixels = glm::ceil(size * density) + 2 * margin;
    if (!isPositive(pixels.x) || !isPositive(pixels.y)) // An outline whose width is no number, say.
        return {};

    Mask letters{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    float top = margin;
    for (const auto& line : block.lines) {
        // The widest line has no room to spare, whatever the alignment. Centred in a block 200
        // pixels wide, a line of 120 starts 40 after the margin. Only the stamp's position is
        // rounded, not the running top, so rounding errors do not add up from line to line.
        const float left = margin + (size.x * density - line.width * fontSize) * leftShare(style.align);
        stamp(letters, block.font->render(line.characters, fontSize), glm::round(Vec2(left, top)));
        top += block.font->lineHeight() * fontSize;
    }
    // Before the outline, which has to grow from the thickened letters.
    if (style.bold)
        letters = grown(letters, fontSize * boldness);

    Image image{letters.width, letters.height, std::vector(letters.coverage.size(), Color{0, 0, 0, 0})};
    if (outline > 0)
        paintOver(image, grown(letters, outline * density), style.outline.color);
    paintOver(image, letters, style.color);

    // Rows count downwards and points upwards. The block's top lies exactly one margin below the
    // picture's, so what rounding up the height added ends up at the bottom.
    const Vec2 origin(-margin / density, size.y - (pixels.y - margin) / density);
    return {SpriteFrame::whole(std::make_shared<Texture>(image)), {origin, pixels / density}};
}

} // namespace engine
