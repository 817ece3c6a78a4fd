/*
 * Drops physics bodies into SceneTest5 by touch and by direct calls, then checks where they
 * appear, that a contact is printed and that the walls hold them. Whatever else a touch does, its
 * end adds a body under nodePhysicsBody, and the counts in the tests rest on that.
 */
#include "src/Scene/SceneTest5.h"

#include "engine/gfx/Image.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

class PhysicsScene : public GameTest {
protected:
    PhysicsScene() {
        startGame();
        openScene("SceneTest5");
    }

    [[nodiscard]] static const auto& bodies() { return node("nodePhysicsBody")->children(); }
};

TEST_F(PhysicsScene, ABoxAppearsWhereTheFingerLiftsAndItsContactWithTheWallIsPrinted) {
    input().touchBegan(0, {100, 100});
    input().touchMoved(0, {400, 300});
    EXPECT_TRUE(bodies().empty());
    input().touchEnded(0, {400, 300});
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0]->position(), Vec2(400, 300));
    waitUntil([&] { return printed("碰撞了\tPhysicsContact"); }, 10s);
}

TEST_F(PhysicsScene, TheButtonSwitchesTheDrawingAndDropsABoxToo) {
    const Vec2 onWall{0.5f, 300};
    const Color drawn = pixel(onWall);
    tapText("debug");
    EXPECT_NE(pixel(onWall), drawn);
    tapText("debug");
    EXPECT_EQ(pixel(onWall), drawn);
    EXPECT_EQ(bodies().size(), 2u);
}

TEST_F(PhysicsScene, NoBodyOfACrowdGetsThroughTheWall) {
    for (int round = 0; round < 15; ++round) {
        tap(Vec2(0, 0));
        tap(visibleSize() - Vec2(1, 100));
        drag(screenCenter(), {-300, 200}, 1);
        scene<SceneTest5>()->createCircle();
        scene<SceneTest5>()->createEdgePolygon(screenCenter().x, screenCenter().y);
    }
    play(30s);
    // Two taps, one drag and two direct calls make 5 bodies a round, so 15 rounds make 75.
    ASSERT_EQ(bodies().size(), 75u);
    // The rectangle reaches 2 units beyond each side of the screen: it starts at -2 and is 4
    // larger.
    const Rect walled{Vec2(-2), visibleSize() + 4.0f};
    for (const auto& body : bodies())
        EXPECT_TRUE(walled.contains(body->position())) << body->position().x << ", " << body->position().y;
}

} // namespace
} // namespace brenvale
