#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "src/Prelude.h"

namespace brenvale {

/// The warm dark of every outline.
inline constexpr Color ink{59, 42, 32};

/// For a text that stands straight on the backdrop.
[[nodiscard]] inline TextStyle captionStyle(float fontSize, Color color = white) {
    return {.fontSize = fontSize, .color = color, .outline = {ink, fontSize / 16}};
}

/// The plain button of the scenes that have no designer layout, stretched to a size.
[[nodiscard]] std::shared_ptr<Button> stockButton(Vec2 size, std::string_view title, float fontSize,
                                                  Color color = white);

/// A picture at the screen's centre; by default, the backdrop of those same scenes.
[[nodiscard]] std::shared_ptr<Sprite> backdrop(std::string_view imagePath = "image/backdrop.jpg");

} // namespace brenvale
