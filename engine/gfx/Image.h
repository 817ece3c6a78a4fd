#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

[[nodiscard]] constexpr Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// A picture in memory: rows from the top, with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    /// A picture that was cut out of a larger one, which was transparent around it, keeps that one's size and its own
    /// place on it, from the top left corner. One that was not cut has a zero canvas.
    Vec2 canvas{};
    Vec2 offset{};

    /// Neither side of a picture is longer than this.
    static constexpr int longestSide = 8192;
    /// Nor has it more pixels than this, which take 64 MiB decoded: what the graphics cards of most phones take a
    /// side, squared, and some thirteen times the largest picture that the game ships (1280 x 960).
    static constexpr std::size_t mostPixels = std::size_t{4096} * 4096;

    /// Reads the bytes of a PNG or JPEG file, on any thread. What is cut off or malformed, has a side longer than
    /// `longest` or more than `mostPixels`, is an Error with that name; a picture that is too large is refused before
    /// it is decoded.
    [[nodiscard]] static Image decode(std::string_view bytes, std::string_view name, int longest = longestSide);

    [[nodiscard]] Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
