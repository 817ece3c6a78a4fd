/*
 * Compares grown(), which thickens a coverage mask by a radius, with a slow reference that follows
 * the definition pixel by pixel. The masks are rendered letters framed with empty room, or a
 * single dot, and difference() reduces a pair to the largest gap and the number of unequal pixels.
 * For the radii up to 12 the two must agree exactly; for the larger ones a few small differences
 * are let through.
 */
#include "engine/gfx/GrownMask.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/TextBlock.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The growth as it is defined: every edge pixel lays a disc of the radius around itself, each pixel of which takes
/// the edge pixel's coverage plus (radius - distance) × 255.
Mask grownPixelByPixel(const Mask& mask, float radius) {
    Mask result = mask;
    // Rounding up is enough although a full pixel fades out over one pixel beyond the radius: at a
    // distance of reach + 1 or more the gain is -255 or less, which leaves nothing.
    const int reach = static_cast<int>(std::ceil(radius));
    const auto isFull = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width && y < mask.height && mask.at(x, y) == 255;
    };
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const int coverage = mask.at(x, y);
            // Pixels outside the mask count as not full, so a full pixel on the border is an edge
            // too.
            if (coverage == 0 ||
                (isFull(x, y) && isFull(x - 1, y) && isFull(x + 1, y) && isFull(x, y - 1) && isFull(x, y + 1)))
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < mask.width && y + dy < mask.height) {
                        const int gain = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
                        auto& target = result.at(x + dx, y + dy);
                        // The lower bound is what the target already holds, so overlapping discs
                        // keep the highest value and the order of the pixels does not matter. With
                        // a radius of 2.5, a full pixel gives 255 - 127 = 128 to one that is 3
                        // away.
                        target = static_cast<std::uint8_t>(std::clamp<int>(coverage + gain, target, 255));
                    }
        }
    return result;
}

struct Difference {
    int largest = 0;
    int pixels = 0;
};

Difference difference(const Mask& one, const Mask& other) {
    Difference found;
    // Walks the first mask's length, so the other must be no smaller.
    for (std::size_t at = 0; at < one.coverage.size(); ++at)
        if (const int apart = std::abs(one.coverage[at] - other.coverage[at]); apart != 0)
            found = {std::max(found.largest, apart), found.pixels + 1};
    return found;
}

class GrownMasks : public EngineTest {
protected:
    /// The letters of a line, with room around them.
    static Mask letters(std::string_view words, float fontSize, int room) {
        const auto block = TextBlock::layOut(words, {.fontSize = fontSize});
        const Mask line = block.font->render(decodeUtf8(words), fontSize);
        // Callers pass the whole part of the radius + 2 as room, which keeps the widest disc
        // inside the frame.
        Mask framed{line.width + 2 * room, line.height + 2 * room};
        for (int y = 0; y < line.height; ++y)
            std::ranges::copy_n(&line.coverage[static_cast<std::size_t>(y) * line.width], line.width,
                                &framed.at(room, y + room));
        return framed;
    }
};

TEST_F(GrownMasks, TheGamesBoldAndOutlinedTextsGrowAsEveryEdgePixelWouldGrowThem) {
    for (const char* words : {"开始游戏", "过关啦！", "100%", "点击道岔，送小动物回同色的家"})
        for (const float fontSize : {26.0f, 50.0f})
            for (const float density : {1.0f, 2.5f})
                // As bold and as the layouts' outline of 3 points grow them, and at the edges of a pixel.
                for (const float radius : {fontSize * density / 56, 3 * density, 0.5f, 1.0f, 12.0f}) {
                    SCOPED_TRACE(fmt::format("{} at {} pixels by {}", words, fontSize * density, radius));
                    const Mask mask = letters(words, fontSize * density, static_cast<int>(radius) + 2);
                    const auto apart = difference(grown(mask, radius), grownPixelByPixel(mask, radius));
                    EXPECT_EQ(apart.pixels, 0);
                }
}

TEST_F(GrownMasks, ALargeRadiusDiffersFromEveryEdgePixelsDiscAtAFewEdgePixelsAndLittle) {
    for (const float radius : {12.5f, 20.0f, 47.3f}) {
        SCOPED_TRACE(radius);
        const Mask mask = letters("再接再厉 0/0", 60, static_cast<int>(radius) + 2);
        const auto apart = difference(grown(mask, radius), grownPixelByPixel(mask, radius));
        EXPECT_LT(apart.largest, 16);
        EXPECT_LT(apart.pixels, static_cast<int>(mask.coverage.size()) / 1000);
    }
}

TEST_F(GrownMasks, ADiscOfAnyRadiusGrowsFromAPixelAndNothingGrowsFromNothing) {
    Mask dot{801, 801};
    dot.at(400, 400) = 255;
    const Mask grownDot = grown(dot, 398.5f);
    // At 399 from the dot the gain is -0.5 × 255, cut to -127, which leaves 128; at (682, 682),
    // 398.81 away, 177 is left; at 400 and more, nothing.
    for (const auto& [x, y] : {std::pair{400, 400}, {400, 1}, {799, 400}, {682, 682}, {0, 400}, {117, 117}})
        EXPECT_EQ(grownDot.at(x, y),
                  std::clamp(255 + static_cast<int>((398.5 - std::hypot(x - 400, y - 400)) * 255), 0, 255));

    const Mask empty{300, 200};
    EXPECT_EQ(grown(empty, 150).coverage, empty.coverage);
    EXPECT_EQ(grown(dot, 0).coverage, dot.coverage);
    EXPECT_EQ(grown(dot, INFINITY).coverage, std::vector<std::uint8_t>(dot.coverage.size(), 255));
}

} // namespace
} // namespace engine
