#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

/// A point, an offset or a size. x grows to the right and y upward.
using Vec2 = glm::vec2;

struct Rect {
    Vec2 origin{};
    Vec2 size{};

    [[nodiscard]] Vec2 end() const { return origin + size; }
    [[nodiscard]] Vec2 center() const { return origin + size / 2.0f; }
    /// The border counts as inside.
    [[nodiscard]] bool contains(Vec2 point) const;
    [[nodiscard]] bool overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales, then turns clockwise, then moves.
    [[nodiscard]] static Transform of(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The inner map is applied first.
    [[nodiscard]] Transform operator*(const Transform& inner) const;
    [[nodiscard]] Transform inverse() const;
    [[nodiscard]] Rect bounds(const Rect& rect) const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// This colour under a tint.
    [[nodiscard]] Color operator*(Color tint) const {
        const auto mix = [](int one, int other) { return static_cast<std::uint8_t>(one * other / 255); };
        return {mix(r, tint.r), mix(g, tint.g), mix(b, tint.b), mix(a, tint.a)};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

} // namespace engine
