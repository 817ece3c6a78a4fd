/*
 * Sends touches, keys and named events to several listeners and compares the order of the notes
 * they leave. Touch and key listeners hang on nodes and are asked from front to back; event
 * listeners are held by subscriptions and called in the order they were added. Several handlers
 * change the set of listeners, replace the scene or throw while a dispatch is under way, which
 * fixes who is still reached in the same round.
 */
#include "engine/scene/Events.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Listening : public SceneTest {
protected:
    // One noter serves all four phases: began needs the true to claim the touch, and the other
    // phases ignore it. Everything is captured by value because the listener outlives this call.
    ListenerHandle watch(Node& node, std::string name, bool swallows = false) {
        const auto noter = [=, this](const char* phase) {
            return [=, this](const Touch& touch) {
                note(fmt::format("{}.{}{}", name, phase, touch.id));
                return true;
            };
        };
        return node.listen(TouchListener{swallows, noter("began"), noter("moved"), noter("ended"), noter("cancelled")});
    }
};

// The global z puts "lifted" first despite its z of -2. The nameless node would swallow but
// declines the touch, so it stops nothing. The scene itself swallows, which keeps the touch from
// "behind", whose negative z places it below its parent. The hidden and clipped nodes are not
// asked at all.
TEST_F(Listening, TouchesGoFrontToBackUntilOneSwallows) {
    const auto lifted = scene->add(make<Node>(), -2);
    lifted->setGlobalZ(1);
    watch(*lifted, "lifted");
    watch(*scene->add(make<Node>(), -1), "behind");
    watch(*scene, "scene", true);
    watch(*scene->add(make<Node>()), "front");
    scene->add(make<Node>())->listen(TouchListener{.swallows = true, .began = [](const Touch&) { return false; }});
    const auto hidden = scene->add(make<Node>());
    hidden->setVisible(false);
    watch(*hidden->add(make<Node>()), "hidden");
    const auto window = place(make<Node>(), {{100, 100}, {10, 10}});
    window->setClipping(true);
    watch(*window->add(make<Node>()), "clipped");

    tap(Vec2(5, 5));
    EXPECT_EQ(takeNotes(), "lifted.began0 front.began0 scene.began0 lifted.ended0 front.ended0 scene.ended0");
}

TEST_F(Listening, FingersAreFollowedApart) {
    watch(*scene, "a");
    Touch last;
    scene->listen(
        TouchListener{.began = [](const Touch&) { return true; }, .moved = [&](const Touch& touch) { last = touch; }});
    input().touchBegan(1, {1, 1});
    input().touchBegan(2, {2, 2});
    input().touchMoved(1, {3, 3});
    input().touchCancelled(2);
    // Finger 2 has been cancelled, so this move is dropped.
    input().touchMoved(2, {9, 9});
    input().touchMoved(1, {4, 4});
    // Finger 1 is still down, so its old touch is cancelled before the new one begins. The second
    // listener records moves alone and keeps start 1, previous 3 and position 4.
    input().touchBegan(1, {});
    EXPECT_EQ(takeNotes(), "a.began1 a.began2 a.moved1 a.cancelled2 a.moved1 a.cancelled1 a.began1");
    EXPECT_EQ((std::array{last.start, last.previous, last.position}), (std::array{Vec2(1), Vec2(3), Vec2(4)}));
}

TEST_F(Listening, AHandlerMayRemoveAndAddListenersAndThrow) {
    watch(*scene, "kept");
    auto removed = watch(*scene, "removed");
    Node& group = *scene->add(make<Node>());
    watch(group, "group");
    // The foremost handler runs first and alters the rest of the round: "removed" and "group" are
    // no longer called, "added" comes too late for this touch, and "kept" is reached in spite of
    // the error. The group's name is read after its removal, so the dispatch must keep the node
    // alive.
    group.add(make<Node>())->listen(TouchListener{.began = [&](const Touch&) -> bool {
        removed.remove();
        group.removeFromParent();
        watch(*scene, "added");
        fail("broken below \"{}\"", group.name());
    }});
    tap(Vec2(0));
    EXPECT_EQ(takeNotes(), "kept.began0 kept.ended0");
    EXPECT_EQ(takeErrors().size(), 1u);
}

// The first Menu reaches both listeners. Back starts a fade in the front one, so the scene behind
// it is not asked, and the last Menu, sent during the fade, reaches nobody.
TEST_F(Listening, KeysGoFrontToBackAndStopAtAChangeOfScene) {
    scene->listen(KeyListener{[&](Key) { note("scene"); }});
    scene->add(make<Node>())->listen(KeyListener{[&](Key key) {
        note("front");
        if (key == Key::Back)
            director().replaceScene(make<Scene>(), 300ms);
    }});
    for (const Key key : {Key::Menu, Key::Back, Key::Menu})
        input().keyReleased(key);
    EXPECT_EQ(takeNotes(), "front scene front");
}

TEST_F(Listening, EventsReachWhoListenedAtTheirDispatchAndStillDoes) {
    constexpr EventName<int> scored{"scored"};
    Subscription dropped, added;
    // Resets its own subscription and goes on working, so the running function must survive until
    // it returns. "added" first hears the second dispatch, after the older listener has noted 2.
    Subscription first = events().listen(scored, [&](int) {
        first.reset();
        dropped.reset();
        added = events().listen(scored, [&](int) { note("added"); });
        fail("broken");
    });
    dropped = events().listen(scored, [&](int) { note("dropped"); });
    // A name matches together with its data type: the same "scored" without an int is a different
    // event.
    const auto otherType = events().listen(EventName<>{"scored"}, [&](NoData) { note("type"); });
    const auto otherName = events().listen(EventName<int>{"missed"}, [&](int) { note("name"); });
    const auto last = events().listen(scored, [&](int points) { note(std::to_string(points)); });

    events().dispatch(scored, 1);
    events().dispatch(scored, 2);
    EXPECT_EQ(takeNotes(), "1 2 added");
    EXPECT_EQ(takeErrors().size(), 1u);
}

} // namespace
} // namespace engine
