/*
 * Tests rectangles against points and each other, and builds, chains, inverts and applies affine
 * maps. A Transform's axes are the images of the unit vectors, so offsets go through the axes
 * alone and only points take the origin too.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= origin.x && point.x <= end().x && point.y >= origin.y && point.y <= end().y;
}

// Touching borders count: spans from 0 to 10 and from 10 to 20 overlap.
bool Rect::overlaps(const Rect& other) const {
    return origin.x <= other.end().x && other.origin.x <= end().x && origin.y <= other.end().y &&
           other.origin.y <= end().y;
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // y points up, so at 90 degrees the x axis goes to about (0, -1), which is clockwise.
    return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
    const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    // Must not be zero: a map with a scale of 0 on either axis has no inverse.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform back{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The origin of back is still zero here, so this call applies its axes alone.
    back.origin = back(-origin);
    return back;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    // Negative parts move the lower left corner. A size of (2, 1) with across (0, -2) and up (1,
    // 0) gives a corner lower by 2 and a size of (1, 2).
    return {(*this)(rect.origin) + glm::min(across, 0.0f) + glm::min(up, 0.0f), glm::abs(across) + glm::abs(up)};
}

} // namespace engine
