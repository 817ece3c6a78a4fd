/*
 * Draws small scenes with the renderer, reads single pixels back from OpenGL and counts draw calls
 * to see what was batched or skipped. render() wraps the painting in begin() and end() and answers
 * the count; shown() then looks at the frame just drawn. The fixture maps the screen of 100 x 50
 * points one to one to pixels, so a rectangle's numbers are also pixel positions until a test sets
 * another viewport.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/Gl.h"
#include "engine/gfx/Program.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Rendering : public SceneTest {
protected:
    static constexpr Color backdrop{10, 20, 30};
    static constexpr Rect screen{{}, {100, 50}};
    static constexpr Rect square{{10, 10}, {20, 20}};

    Rendering() { renderer().setViewport(screen); }

    /// Draws one frame and answers its draw calls.
    static int render(const std::function<void(Renderer&)>& paint) {
        renderer().begin(screen.size, backdrop);
        paint(renderer());
        renderer().end();
        return renderer().drawCalls();
    }

    /// Counted from the window's lower left corner.
    static Color shown(int x, int y) {
        Color color;
        gl().ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
        // The alpha read back is left out, so that a comparison rests on the three colour channels
        // alone.
        return {color.r, color.g, color.b};
    }
};

TEST_F(Rendering, APictureStandsUprightAndFollowsItsTransform) {
    const auto quarters = picture(2, {red, green, blue, white});
    render([&](Renderer& out) {
        out.draw(quarters, square, {});
        // The quad is centred on its own origin, so it turns in place about (50, 20): the blue
        // quarter goes from the lower left to the upper left, the red one to the upper right.
        out.draw(quarters, {{-10, -10}, {20, 20}}, Transform::of({50, 20}, 90, {1, 1}));
        out.draw(SpriteFrame::part(quarters.texture, {{0, 1}, {2, 1}}), square, Transform::of({100, 0}, 0, {-1, 1}));
    });
    EXPECT_THAT((std::array{shown(15, 25), shown(25, 25), shown(15, 15), shown(25, 15), shown(30, 15)}),
                testing::ElementsAre(red, green, blue, white, backdrop));
    EXPECT_THAT((std::array{shown(45, 25), shown(55, 25)}), testing::ElementsAre(blue, red));
    EXPECT_THAT((std::array{shown(75, 25), shown(85, 25)}), testing::ElementsAre(white, blue));
}

TEST_F(Rendering, TintAndOpacityBelongToOneQuadOfABatch) {
    const auto blank = picture(1, {white});
    render([&](Renderer& out) {
        out.draw(blank, square, {}, green);
        out.draw(blank, square, {.origin = {30, 0}});
        out.draw(blank, square, {.origin = {40, 0}}, {255, 0, 0, 51});
    });
    EXPECT_EQ(shown(15, 15), green);
    EXPECT_EQ(shown(45, 15), white);
    // 51 of 255 is a fifth: red over the white quad below leaves 255 × 4/5 = 204 of green and
    // blue.
    EXPECT_EQ(shown(55, 15), (Color{255, 204, 204}));
}

TEST_F(Rendering, ASmoothTextureIsFilteredWhenStretchedOrBetweenPixels) {
    const auto edge = picture(2, {black, white});
    edge.texture->setSmooth(true);
    // The centre of pixel 10 lies at 10.5. That is the middle of the white texel in the first case
    // and the border of both texels in the other two, where filtering gives their mean.
    for (const auto& [rect, grey] :
         {std::pair{Rect{{9, 0}, {2, 1}}, 255}, {{{9.5f, 0}, {2, 1}}, 128}, {{{0, 0}, {21, 1}}, 128}}) {
        render([&](Renderer& out) { out.draw(edge, rect, {}); });
        EXPECT_NEAR(shown(10, 0).r, grey, 2) << rect.origin.x;
    }
}

TEST_F(Rendering, NeighboursOfOneTextureShareACallAndTheOrderHolds) {
    const auto sheet = picture(2, {red, green});
    const auto part = [&](int x) { return SpriteFrame::part(sheet.texture, {{x, 0}, {1, 1}}); };
    // More vertices than a 16-bit index counts.
    const auto crowd = [&](Renderer& out) {
        // All lie on one spot, so the last quad, of the odd index 19,999, must show its green.
        for (int index = 0; index < 20'000; ++index)
            out.draw(part(index % 2), {{15, 15}, {1, 1}}, {});
    };
    EXPECT_EQ(render(crowd), 1);
    EXPECT_EQ(shown(15, 15), green);

    const auto interleaved = [&](Renderer& out) {
        out.draw(part(0), square, {});
        out.draw(picture(1, {blue}), square, {.origin = {5, 0}});
        out.draw(part(1), square, {.origin = {10, 0}});
    };
    EXPECT_EQ(render(interleaved), 3);
    EXPECT_THAT((std::array{shown(12, 15), shown(17, 15), shown(22, 15)}), testing::ElementsAre(red, blue, green));
}

TEST_F(Rendering, WhatCannotBeSeenCostsNoCall) {
    const auto unseen = [](Renderer& out) {
        // The square spans 10 to 30, so each offset puts it one point past an edge: -31 ends it at
        // -1, 91 starts it at 101.
        for (const Vec2 offset : {Vec2(-31, 0), Vec2(91, 0), Vec2(0, -31), Vec2(0, 41)})
            out.fill(square, {.origin = offset}, red);
        out.fill(square, {}, {255, 0, 0, 0});
        out.draw({}, square, {});
        out.setClip(Rect{{50, 0}, {10, 10}});
        out.fill(square, {}, red);
    };
    EXPECT_EQ(render(unseen), 0);
    EXPECT_EQ(render([](Renderer& out) { out.fill(square, {.origin = {-29, 0}}, red); }), 1);
    EXPECT_EQ(shown(0, 15), red);
}

TEST_F(Rendering, OnlyAnOpaqueCoverOfTheWholeScreenDropsWhatLiesBelow) {
    // One call means that the red picture beneath was dropped, two that it was drawn.
    const auto callsUnder = [](const std::function<void(Renderer&)>& cover) {
        return render([&](Renderer& out) {
            out.draw(picture(1, {red}), square, {});
            cover(out);
        });
    };
    EXPECT_EQ(callsUnder([](Renderer& out) { out.draw(picture(1, {blue}), screen, {}); }), 1);
    EXPECT_EQ(shown(15, 15), blue);

    const std::function<void(Renderer&)> leakyCovers[] = {
        [](Renderer& out) {
            out.fill(screen, {}, {0, 0, 255, 254});
        },
        [](Renderer& out) {
            out.fill(screen, {.origin = {1, 0}}, blue);
        },
        [](Renderer& out) {
            out.draw(picture(2, {{0, 0, 0, 0}, blue}), screen, {});
        },
        [](Renderer& out) {
            // The bounding box of the turned square covers the screen, reaching 56.6 from the
            // centre each way, but the square itself holds only points with |x| + |y| up to 56.6,
            // and a corner of the screen has 50 + 25.
            out.fill({{-40, -40}, {80, 80}}, Transform::of(screen.center(), 45, {1, 1}), blue);
        },
        [](Renderer& out) {
            out.setClip(Rect{{50, 0}, {50, 50}});
            out.fill(screen, {}, blue);
        },
    };
    for (const auto& cover : leakyCovers)
        EXPECT_EQ(callsUnder(cover), 2) << &cover - leakyCovers;
}

TEST_F(Rendering, AProgramOfTheGamesOwnDrawsItsQuadsAlone) {
    constexpr auto vertex = "attribute vec4 a_position; uniform mat4 u_projection;"
                            "void main() { gl_Position = u_projection * a_position; }";
    constexpr auto fragment = "uniform mediump float u_green; void main() { gl_FragColor = vec4(0, u_green, 0, 1); }";
    EXPECT_FALSE(Program::build(vertex, "void main() { nonsense }"));
    EXPECT_FALSE(Program::build({}, fragment));
    EXPECT_FALSE(programs().find("green"));

    programs().add("green", Program::build(vertex, fragment));
    const auto program = programs().find("green");
    ASSERT_TRUE(program);
    program->setUniform("u_green", 1);
    const auto plain = picture(1, {red});
    render([&](Renderer& out) {
        // The two quads share a texture, yet the program applies to the first alone; its fragment
        // ignores the texture, so the red picture shows green.
        out.draw(plain, square, {}, white, program.get());
        out.draw(plain, square, {.origin = {30, 0}});
    });
    EXPECT_EQ(shown(15, 15), green);
    EXPECT_EQ(shown(45, 15), red);
}

TEST_F(Rendering, AWindowOfAnotherShapeGetsBlackBarsAndClipsFollowThePicture) {
    // The scale is the lesser of 301/100 and 100/50, so 2; half of the 101 pixels left over,
    // rounded down, puts the picture at 50.
    EXPECT_EQ(letterbox(screen.size, {301, 100}), (Rect{{50, 0}, {200, 100}}));
    // White everywhere first, so that a bar which the next frame failed to blacken would show.
    renderer().setViewport({{}, {300, 300}});
    render([](Renderer& out) { out.fill(screen, {}, white); });

    renderer().setViewport(letterbox(screen.size, {200, 300}));
    render([](Renderer& out) {
        out.fill({{-50, -50}, {100, 200}}, {}, blue);
        out.setClip(square);
        out.fill(screen, {}, red);
    });
    EXPECT_EQ(renderer().pixelDensity(), 2);
    // The picture begins at y = 100 with two pixels a point, so the clip from 10 to 30 shows from
    // 120 to 159, and the blue that reaches beyond the screen is cut at both bars.
    for (const auto& [y, color] : {std::pair{99, black},
                                   {100, blue},
                                   {119, blue},
                                   {120, red},
                                   {159, red},
                                   {160, blue},
                                   {199, blue},
                                   {200, black}})
        EXPECT_EQ(shown(40, y), color) << y;
    EXPECT_EQ(shown(199, 150), backdrop);
    EXPECT_EQ(shown(200, 150), black);
}

} // namespace
} // namespace engine
