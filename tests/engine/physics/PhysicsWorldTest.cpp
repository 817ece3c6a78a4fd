/*
 * Lets bodies move in a physics world for a set time and compares where they end up with positions
 * worked out by hand. Every test starts with an empty world and can ask for another between cases,
 * which also sets the count of reported contacts back to zero. Bodies are attached to plain nodes,
 * and the nodes' positions show the result.
 */
#include "engine/physics/PhysicsWorld.h"

#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Physics : public SceneTest {
protected:
    Physics() { newWorld(); }

    void newWorld() {
        scene->removeAllChildren();
        world = scene->add(make<PhysicsWorld>());
        contacts = 0;
        world->onContactBegin([this](const PhysicsContact&) { ++contacts; });
    }

    // The node is in the scene and at its place before the body is attached to it.
    std::shared_ptr<Node> put(Vec2 position, const PhysicsBody& body) {
        const auto node = scene->add(make<Node>());
        node->setPosition(position);
        world->attach(node, body);
        return node;
    }

    std::shared_ptr<PhysicsWorld> world;
    int contacts = 0;
};

TEST_F(Physics, ABodyFallsAlikeAtAnyFrameRate) {
    std::vector<Vec2> ends;
    for (const Duration step : {2ms, 25ms, 100ms}) {
        newWorld();
        world->setGravity({0, -98});
        const auto ball = put({100, 500}, {.shape = CircleShape{20}, .velocity = {50, 0}});
        play(2s, step);
        ends.push_back(ball->position());
    }
    // The ends must be equal to the last bit, not just close. In 2s the ball moves 50 * 2 = 100
    // sideways and falls 98 * 2 * 2 / 2 = 196.
    EXPECT_THAT(ends, testing::Each(ends[0]));
    EXPECT_NEAR(ends[0].x, 200, 1);
    EXPECT_NEAR(ends[0].y, 500 - 196, 2);
}

TEST_F(Physics, CollidingAndReportingEachNeedTheMasksOfBoth) {
    // The masks are a body's own category, the categories whose contact it reports and those it
    // collides with. In the third row the target reports only 4 while the mover is 1, so they
    // collide unreported.
    const struct {
        PhysicsMasks mover, target;
        bool collides;
        int reports;
    } cases[] = {
        {{}, {}, true, 0},
        {{1, 2, 2}, {2, 1, 1}, true, 1},
        {{1, 2, 2}, {2, 4, 1}, true, 0},
        {{1, 2, 4}, {2, 1, 1}, false, 1},
        {{1, 4, 2}, {2, 1, 4}, false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        newWorld();
        // The boxes are 60 apart and meet after 0.3s. Only a collision can push the target past
        // 210.
        put({100, 100}, {.shape = BoxShape{{40, 40}}, .masks = row.mover, .velocity = {200, 0}});
        const auto target = put({200, 100}, {.shape = BoxShape{{40, 40}}, .masks = row.target});
        play(1s);
        EXPECT_EQ(target->position().x > 210, row.collides);
        EXPECT_EQ(contacts, row.reports);
    }
}

TEST_F(Physics, AnEdgeBoxThrowsABodyBackUntilItsNodeIsRemovedByAContact) {
    const PhysicsMasks reported{.contactTest = ~0u};
    put({200, 200}, {.shape = EdgeBoxShape{{400, 400}}, .material = {.restitution = 1}, .masks = reported});
    const auto ball = put({200, 200}, {.shape = CircleShape{20}, .masks = reported, .velocity = {180, 0}});
    // Either body may come first in the contact, so the one that is not the ball is looked up.
    world->onContactBegin([&](const PhysicsContact& contact) {
        (contact.one.lock() == ball ? contact.other : contact.one).lock()->removeFromParent();
    });
    play(2s);
    // The ball touches the wall at 380 after 1s and is back at 200 after 2s. With the box gone it
    // then covers 360 more, through where the left wall stood at 0.
    EXPECT_NEAR(ball->position().x, 200, 5);
    play(2s);
    EXPECT_NEAR(ball->position().x, -160, 5);
}

} // namespace
} // namespace engine
