/*
 * Renders small scenes and reads single pixels back, so drawing order, clipping, opacity and
 * picture layout are judged by the colour that reaches the screen. Nodes are placed at known
 * rectangles, time is advanced where an animation or fade matters, and pixel() samples points on
 * either side of an expected edge. The last case draws a busy scene and counts memory allocations
 * instead of colours.
 */
#include "engine/gfx/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "tests/support/Allocations.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using SceneDrawing = SceneTest;

// The blue panel is added last and covers all but the lifted red one. The green child does not
// inherit the lift, or it would hide the red. (60, 20) lies outside the window and (20, 40) inside
// it but outside the inner clip, so both clips must still cut the lifted node.
TEST_F(SceneDrawing, GlobalZLiftsANodeAloneAndItsClipsStillHold) {
    const auto window = place(make<Node>(), {{10, 10}, {40, 40}});
    window->setClipping(true);
    const auto inner = window->add(make<Node>());
    inner->setSize({80, 20});
    inner->setClipping(true);
    const auto lifted = inner->add(make<Panel>(Vec2(200), red));
    lifted->setGlobalZ(1);
    lifted->add(make<Panel>(Vec2(200), green));
    place(make<Panel>(Vec2{}, blue), {{}, {100, 100}});

    EXPECT_EQ(pixel({20, 20}), red);
    EXPECT_EQ(pixel({60, 20}), blue);
    EXPECT_EQ(pixel({20, 40}), blue);
}

// Two halves multiply: 255 * 0.5 * 0.5 is about 64. If the group's blue were passed down as well,
// no red would be left.
TEST_F(SceneDrawing, OpacityCascadesAndColourDoesNot) {
    const auto group = scene->add(make<Node>());
    group->setOpacity(127.5f);
    group->setColor(blue);
    group->add(make<Panel>(Vec2(20), red))->setOpacity(127.5f);
    EXPECT_NEAR(pixel({5, 5}).r, 64, 1);
}

// The first half of the 400 ms blends red into the green backdrop and the second half blends green
// into blue. Samples at 0, 100, 200, 300 and 400 ms therefore show both ends, the two halfway
// mixes and the bare backdrop.
TEST_F(SceneDrawing, AFadePassesThroughTheBackdrop) {
    director().setBackdrop(green);
    scene->add(make<Panel>(Vec2(20), red));
    const auto next = make<Scene>();
    next->add(make<Panel>(Vec2(20), blue));
    director().replaceScene(next, 400ms);
    for (const Color expected : {red, Color{128, 127, 0}, green, Color{0, 127, 128}, blue}) {
        const Color shown = pixel({5, 5});
        EXPECT_NEAR(shown.r, expected.r, 2);
        EXPECT_NEAR(shown.g, expected.g, 2);
        EXPECT_NEAR(shown.b, expected.b, 2);
        play(100ms);
    }
}

// Two pictures of 30 ms each are sampled at 20, 40 and 60 ms; at 60 the animation is over and the
// sprite's own picture is back.
TEST_F(SceneDrawing, AFrameAnimationReturnsToTheFrameBeforeIt) {
    const auto sprite = scene->add(make<Sprite>(picture(1, {red})));
    sprite->setScale(20);
    sprite->run(animate({picture(1, {green}), picture(1, {blue})}, 30ms));
    for (const Color expected : {green, blue, red}) {
        play(20ms);
        EXPECT_EQ(pixel({5, 5}), expected);
    }
}

TEST_F(SceneDrawing, ANineSliceKeepsItsBordersAndShrinksThemWhenItMust) {
    const auto image = place(make<ImageView>(), {{}, {100, 60}});
    image->setImage(picture(3, {red, white, white, white, green, white, white, white, blue}));
    // One pixel of border is drawn 10 points wide, so the corners end at x = 10 and 90 and at y =
    // 10 and 50. The points below lie two points to either side of those edges.
    image->setSlice({1, 1, 1, 1, 10});
    for (const auto& [point, expected] :
         {std::pair{Vec2(8, 52), red}, {{12, 48}, green}, {{88, 12}, green}, {{92, 8}, blue}})
        EXPECT_EQ(pixel(point), expected);

    // Two borders of 10 do not fit into 10 points, so each shrinks to 5 and the red and blue
    // corners meet in the middle.
    image->setSize({10, 10});
    EXPECT_EQ(pixel({3, 7}), red);
    EXPECT_EQ(pixel({7, 3}), blue);
}

// With no picture for the held state the button's own is darkened; once one is set, it is shown
// instead. Sliding off the button ends the look, sliding back restores it, and detaching loses the
// touch for good.
TEST_F(SceneDrawing, AButtonLooksHeldOnlyWhileItsTouchIsOnIt) {
    const auto button = place(make<Button>(picture(1, {red})), {{}, {20, 20}});
    input().touchBegan(0, {5, 5});
    EXPECT_LT(pixel({5, 5}).r, 230);
    button->setImages(button->image(), picture(1, {green}));
    EXPECT_EQ(pixel({5, 5}), green);
    input().touchMoved(0, {50, 5});
    EXPECT_EQ(pixel({5, 5}), red);

    input().touchMoved(0, {5, 5});
    button->detach();
    scene->add(button);
    EXPECT_EQ(pixel({5, 5}), red);
}

// Glyphs count from '0', so '2' picks the third cell. 'x' lies beyond the strip and draws nothing
// but keeps its 10 points of width. The bar at 60 percent is 18 points wide and is cut, not
// squeezed: x = 16 is still green, where a squeezed strip would already be blue.
TEST_F(SceneDrawing, LabelsAndBarsShowPartsOfTheirPictures) {
    const auto strip = picture(3, {red, green, blue});
    const auto label = scene->add(make<AtlasLabel>("2x0", GlyphFont{strip, {1, 1}, '0'}));
    label->setAnchor({});
    label->setScale(10);
    place(make<LoadingBar>(strip), {{0, 20}, {30, 10}})->setPercent(60);
    for (const auto& [point, expected] :
         {std::pair{Vec2(5, 5), blue}, {{15, 5}, black}, {{25, 5}, red}, {{16, 25}, green}, {{19, 25}, black}})
        EXPECT_EQ(pixel(point), expected);
}

TEST_F(SceneDrawing, ASteadyFrameAllocatesNothing) {
    if (allocationCount() == 0)
        GTEST_SKIP() << "this build counts no allocations";
    const auto window = place(make<Panel>(Vec2{}, blue), {{}, {100, 100}});
    window->setClipping(true);
    for (int index = 0; index < 40; ++index) {
        const auto sprite = window->add(make<Sprite>(picture(1, {red})));
        // Spreads the sprites over global z values -1, 0 and 1, so the frame has to sort them.
        sprite->setGlobalZ(index % 3 - 1);
        sprite->run(repeatForever(sequence(together(moveBy(20ms, {9, 9}), easeSineOut(scaleTo(25ms, 2))),
                                           moveTo(5ms, {5, 5}), call([] {}), nextFrame())));
        sprite->run(repeatForever(animate({picture(1, {green}), picture(1, {blue})}, 10ms)));
    }
    const auto timer = scheduler().every(20ms, [] {});
    const auto runFrames = [this] {
        for (int count = 0; count < 20; ++count) {
            frame(16ms);
            director().draw(renderer());
        }
    };
    draw();
    // A first run of 320 ms takes every action through several rounds and lets buffers grow to
    // their size; only the second run is held to zero allocations.
    runFrames();
    const auto before = allocationCount();
    runFrames();
    EXPECT_EQ(allocationCount(), before);
}

} // namespace
} // namespace engine
