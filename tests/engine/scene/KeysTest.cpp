/*
 * Samples key lists parsed from JSON before, between and after their keys, and checks that
 * malformed lists throw.
 */
#include "engine/scene/Keys.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

TEST(KeyLists, FollowTheirCurvesAndHoldAtBothEnds) {
    for (const auto& [curve, atAThird] :
         {std::pair{"linear", 33.33}, {"in", 13.4}, {"out", 50}, {"inOut", 25}, {"step", 0}}) {
        const Keys keys(json::array({json::array({1, 0, curve}), json::array({4, 100, -100})}));
        EXPECT_EQ(keys.at(0s), Vec2(0, 0));
        EXPECT_NEAR(keys.at(2s).x, atAThird, 0.01) << curve;
        EXPECT_NEAR(keys.at(2s).y, -atAThird, 0.01) << curve;
        EXPECT_EQ(keys.at(4s), Vec2(100, -100));
        EXPECT_EQ(keys.at(9s), Vec2(100, -100));
    }
}

// The last two texts fail on time alone: one is far out of range, the other runs backwards.
TEST(KeyLists, RefuseWhatIsMalformed) {
    for (const char* text : {"3", "[3]", "[[]]", "[[0]]", R"([[0, "in"]])", R"([[0, 1, "bounce"]])", "[[0, 1, 2, 3]]",
                             "[[0, null]]", "[[-1, 0]]", "[[1e30, 0]]", "[[1, 0], [0, 0]]"})
        EXPECT_THROW(Keys{json::parse(text)}, Error) << text;
}

} // namespace
} // namespace engine
