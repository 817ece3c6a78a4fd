#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

inline constexpr const char* defaultFont = "font/default.ttf";

enum class Align { Left, Center, Right };

/// How much of a line's spare room lies to its left.
[[nodiscard]] constexpr float leftShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

struct Outline {
    Color color = black;
    /// In points; zero is no outline.
    float width = 0;

    bool operator==(const Outline&) const = default;
};

struct TextStyle {
    std::string font = defaultFont;
    float fontSize = 24;
    Color color = white;
    Outline outline;
    bool bold = false;
    Align align = Align::Center;
    /// With an area the text wraps, is centred vertically and shrinks until it fits.
    Vec2 area{};

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
