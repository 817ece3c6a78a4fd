#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

// Shapes are given in points, around their node's position.

struct BoxShape {
    Vec2 size{};
};

struct CircleShape {
    float radius = 0;
};

/// Convex, with three to eight corners.
struct PolygonShape {
    std::vector<Vec2> corners;
};

/// The four edges of a box. It never moves, and nothing that collides with it gets out.
struct EdgeBoxShape {
    Vec2 size{};
};

/// A box's corners, counterclockwise from its bottom left, as a polygon takes them.
[[nodiscard]] inline std::vector<Vec2> cornersOf(Vec2 size, Vec2 center = {}) {
    const Vec2 half = size / 2.0f;
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

/// Two bodies bounce as much as the livelier of them, and slide freely if either has no friction.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// Two bodies collide when the category of each shares a bit with the other's `collision`. Their contact is reported,
/// whether they collide or not, when the same holds for `contactTest`.
struct PhysicsMasks {
    std::uint32_t category = ~0u;
    std::uint32_t contactTest = 0;
    std::uint32_t collision = ~0u;
};

/// What a body is made of, and how it starts.
struct PhysicsBody {
    std::variant<BoxShape, CircleShape, PolygonShape, EdgeBoxShape> shape;
    PhysicsMaterial material;
    PhysicsMasks masks;
    /// In points a second.
    Vec2 velocity{};
};

} // namespace engine
