#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// A text block in pixels.
struct TextPicture {
    /// A block that would make a huge picture is drawn at a lower density.
    [[nodiscard]] static TextPicture paint(const TextBlock& block, const TextStyle& style, float pixelDensity);

    /// Without a texture when there is nothing to see.
    SpriteFrame frame;
    /// Where it goes, in points from the block's lower left corner. It reaches over the block's edges.
    Rect rect;
};

} // namespace engine
