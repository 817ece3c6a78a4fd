/*
 * Checks how transforms compose, invert and bound, with a tolerance for rounding.
 */
#include "engine/core/Geometry.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace engine {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.001f;
}

TEST(Transforms, ScaleThenTurnClockwiseThenMove) {
    const auto outer = Transform::of({100, 50}, 90, {2, 3});
    const auto inner = Transform::of({10, 0}, 0, {-1, 1});

    // (1, 1) scales to (2, 3), turns clockwise to (3, -2) and moves to (103, 48).
    EXPECT_THAT(outer({1, 1}), IsAt(103, 48));
    // The inner transform goes first: (1, 1) becomes (9, 1), which the outer takes to (103, 32).
    EXPECT_THAT((outer * inner)({1, 1}), IsAt(103, 32));
    EXPECT_THAT((outer * inner).inverse()({103, 32}), IsAt(1, 1));

    const Rect bounds = outer.bounds({{1, 1}, {10, 20}});
    EXPECT_THAT(bounds.origin, IsAt(103, 28));
    EXPECT_THAT(bounds.size, IsAt(60, 20));
}

TEST(Transforms, NoPointLiesOnWhatIsScaledToNothing) {
    const Rect area{{}, {10, 10}};
    EXPECT_FALSE(area.contains(Transform::of({5, 5}, 0, {0, 0}).inverse()({5, 5})));
}

} // namespace
} // namespace engine
