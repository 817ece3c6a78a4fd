/*
 * Drives actions and scheduled calls through simulated frames and compares positions, counters and
 * notes with exact times. Actions are run on a node or scene, play() advances the clock in steps,
 * and takeNotes() hands over what the callbacks wrote since it was last called. Many steps are
 * deliberately longer than the waits inside them, so time left over in a frame must pass on to
 * whatever comes next. Callbacks also stop, remove, pause or throw in the middle of a frame.
 */
#include "engine/scene/Scheduler.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using Actions = SceneTest;

// 45 s hold 1500 periods of 30 ms, so one nanosecond earlier the counts must be 1499. With 100 ms
// steps several periods end inside one frame, and each link of the chain has to start at the
// moment its predecessor was due, not at the end of the frame.
TEST_F(Actions, ClocksAreExactAtAnyFrameRate) {
    for (const Duration step : {Duration(7ms), Duration(1s) / 60, Duration(100ms)}) {
        int repeated = 0, chained = 0, scheduled = 0;
        const auto node = scene->add(make<Node>());
        node->run(repeatForever(after(30ms, [&] { ++repeated; })));
        const std::function<void()> chain = [&] {
            node->run(after(30ms, [&] {
                ++chained;
                chain();
            }));
        };
        chain();
        const auto timer = scheduler().every(30ms, [&] { ++scheduled; });

        play(45s - 1ns, step);
        EXPECT_EQ((std::array{repeated, chained, scheduled}), (std::array{1499, 1499, 1499}));
        play(1ns);
        EXPECT_EQ((std::array{repeated, chained, scheduled}), (std::array{1500, 1500, 1500}));
        // The callbacks refer to this round's counters, so the node's actions must end with the
        // round; the timer ends with its own scope.
        node->removeFromParent();
    }
}

// An endless repeat of instant actions runs once a frame instead of hanging. "second" needs two
// frames for its two waits, and "started" is launched during the first frame, so its wait ends in
// the second.
TEST_F(Actions, AZeroWaitEndsOnTheNextFrame) {
    scene->run(repeatForever(sequence(nextFrame(), noting("waitFirst"))));
    scene->run(repeatForever(sequence(noting("waitLast"), nextFrame())));
    scene->run(repeatForever(noting("bare")));
    scene->run(sequence(nextFrame(), nextFrame(), noting("second")));
    scene->run(call([&] { scene->run(sequence(nextFrame(), noting("started"))); }));

    play(10ms);
    EXPECT_EQ(takeNotes(), "waitFirst waitLast bare");
    play(10ms);
    EXPECT_EQ(takeNotes(), "waitFirst waitLast bare second started");
    play(10ms);
    EXPECT_EQ(takeNotes(), "waitFirst waitLast bare");
}

// One round lasts 80 + 20 = 100 ms. At 90 ms x is 40 - 10 = 30; at 120 ms the second round is 20
// ms old, giving x = 20 + 20 = 40 and y = 80 + 20 = 100, with the second quarter turn already
// done.
TEST_F(Actions, TogetherEndsWithItsLongestPartAndPassesOnTheRest) {
    const auto node = scene->add(make<Node>());
    node->run(repeatForever(
        sequence(together(moveBy(40ms, {40, 0}), moveBy(80ms, {0, 80}), rotateBy(10ms, 90)), moveBy(20ms, {-20, 0}))));
    play(90ms, 30ms);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_NEAR(node->position().y, 80, 0.01);
    play(30ms);
    EXPECT_NEAR(node->position().x, 40, 0.01);
    EXPECT_NEAR(node->position().y, 100, 0.01);
    EXPECT_EQ(node->rotation(), 180);
}

// A third of the way in, the sine ease yields sin 30° = 0.5 and so x = 50, while the linear parts
// give scale 1 + 3/3 = 2 and opacity 255 * 2/3 = 170. The end values are compared without
// tolerance.
TEST_F(Actions, TweensEaseAndLandExactly) {
    const auto node = scene->add(make<Node>());
    node->run(
        sequence(together(easeSineOut(moveTo(90ms, {100, 0.1f})), scaleTo(90ms, 4), fadeOut(90ms)), removeSelf()));
    play(30ms);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    EXPECT_NEAR(node->scale().y, 2, 0.01);
    EXPECT_NEAR(node->opacity(), 170, 0.01);
    play(70ms);
    EXPECT_EQ(node->position(), Vec2(100, 0.1f));
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_THROW((void)easeSineOut(call({})), Error);
}

// The start position is read when the move first advances, not when run() is called: the node
// joins 30 ms into a 50 ms frame, and the remaining 20 ms take it from 100 to 120. detach() keeps
// the action waiting, whereas removeFromParent() ends it. Repeated adding must not make time count
// twice.
TEST_F(Actions, WaitForTheirNodeToRun) {
    const auto node = make<Node>();
    const auto move = node->run(moveTo(100ms, {200, 0}));
    play(1s);
    node->setPosition({100, 0});
    scene->run(after(30ms, [&] { scene->add(node); }));
    frame(50ms);
    EXPECT_NEAR(node->position().x, 120, 0.01);

    node->detach();
    play(1s);
    scene->add(node);
    node->detach();
    scene->add(node);
    play(30ms);
    EXPECT_NEAR(node->position().x, 150, 0.01);

    node->removeFromParent();
    EXPECT_FALSE(move.isRunning());
}

TEST_F(Actions, ACallbackMayEndItsOwnActionInAnyWay) {
    ActionHandle handle;
    const std::function<void(Node&)> ways[] = {
        [&](Node&) { handle.stop(); },
        [](Node& node) { node.stopAllActions(); },
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeFromParent(); },
        [](Node&) { fail("broken"); },
    };
    for (const auto& way : ways) {
        Node& group = *scene->add(make<Node>());
        Node& node = *group.add(make<Node>());
        const auto callback = [&] {
            way(node);
            // Reads both nodes after they may have left the tree; the scene held them, so they
            // have to stay alive until the callback returns.
            EXPECT_EQ(group.tag() + node.tag(), 0);
        };
        handle = node.run(repeatForever(together(sequence(call(callback), noting("next")), noting("beside"))));
        scene->run(noting("other"));
        play(20ms, 10ms);
        EXPECT_EQ(takeNotes(), "other");
        EXPECT_FALSE(handle.isRunning());
    }
    EXPECT_EQ(takeErrors().size(), 1u);
}

// The pause falls 10 ms into a 50 ms frame, yet that frame's time is kept for later: after
// resuming, x is 50 + 9 = 59, and "late" comes at 10 + 50 = 60 ms.
TEST_F(Actions, APauseInsideAFrameStopsAllAndLosesNoTime) {
    const auto node = scene->add(make<Node>());
    scene->run(sequence(after(10ms, [] { director().pause(); }), wait(50ms), noting("late")));
    node->run(moveBy(100ms, {100, 0}));
    play(1s, 50ms);
    EXPECT_EQ(node->position().x, 0);

    director().resume();
    play(9ms);
    EXPECT_NEAR(node->position().x, 59, 0.01);
    EXPECT_EQ(takeNotes(), "");
    play(1ms);
    EXPECT_EQ(takeNotes(), "late");
}

TEST_F(Actions, AScheduledCallSurvivesErrorsAndScenesUntilItIsDropped) {
    int calls = 0;
    Subscription timer = scheduler().every(10ms, [&] {
        if (++calls == 1)
            fail("broken");
        if (calls == 2)
            director().replaceScene(make<Scene>());
        // Drops the subscription from inside its own call. The 200 ms would have room for twenty
        // calls, so the count of 4 shows that the rest of the frame's calls are dropped too.
        if (calls == 4)
            timer.reset();
    });
    play(200ms, 100ms);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(takeErrors().size(), 1u);
}

} // namespace
} // namespace engine
