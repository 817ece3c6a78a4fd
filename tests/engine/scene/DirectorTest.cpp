/*
 * Follows scenes through replacement, with and without a fade, by noting their node events in
 * order. A watched scene writes each stage under its own name, and actions, tickers and touches
 * show which scene still gets time or input. The cases then cut changes short, from outside, from
 * an event handler and from a running action, and pause the director halfway.
 */
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Ticker : public Node {
public:
    // Without this registration advance() would not be called each frame.
    explicit Ticker(std::function<void()> tick) : _tick(std::move(tick)) { advanceEveryFrame(); }

private:
    void advance(Duration) override { _tick(); }

    std::function<void()> _tick;
};

class SceneChange : public SceneTest {
protected:
    // The names stand in the order of the NodeEvent enumerators, which index them; at() throws if
    // an event has no name here.
    std::shared_ptr<Scene> watchedScene(std::string name) {
        auto watched = make<Scene>();
        watched->onNodeEvent([this, name](NodeEvent event) {
            constexpr std::array names{"enter", "entered", "leaving", "exit", "cleanup"};
            note(name + "." + names.at(static_cast<std::size_t>(event)));
        });
        return watched;
    }
};

// With a fade the new scene enters before the old one exits; without one the old scene is cleaned
// up first. "during" falls at 250 ms, inside the 300 ms fade. "after" would be due at 350 ms, but
// the cleanup has dropped it, and showing the same scene again does not bring it back.
TEST_F(SceneChange, AFadeReportsItsStagesAndKeepsTheOldActionsGoing) {
    const auto old = watchedScene("a");
    director().replaceScene(old);
    EXPECT_EQ(takeNotes(), "a.enter a.entered");
    old->run(sequence(wait(250ms), noting("during"), wait(100ms), noting("after")));

    director().replaceScene(watchedScene("b"), 300ms);
    EXPECT_EQ(takeNotes(), "a.leaving b.enter");
    play(299ms);
    EXPECT_EQ(takeNotes(), "during");
    play(1ms);
    EXPECT_EQ(takeNotes(), "a.exit a.cleanup b.entered");

    director().replaceScene(old);
    play(1s);
    EXPECT_EQ(takeNotes(), "b.leaving b.exit b.cleanup a.enter a.entered");
}

// The fade uses up 100 + 200 ms although the second part is paused. The action has only its first
// 100 ms behind it by then, so it needs 40 + 10 ms more to reach 150.
TEST_F(SceneChange, APauseHoldsTheScenesButNotTheirFade) {
    const auto old = watchedScene("a");
    director().replaceScene(old);
    EXPECT_EQ(takeNotes(), "a.enter a.entered");
    director().replaceScene(watchedScene("b"), 300ms);
    director().runningScene()->run(sequence(wait(150ms), noting("action")));
    play(100ms);
    director().pause();
    play(200ms);
    EXPECT_EQ(takeNotes(), "a.leaving b.enter a.exit a.cleanup b.entered");
    EXPECT_FALSE(director().isFading());

    director().resume();
    play(40ms);
    EXPECT_EQ(takeNotes(), "");
    play(10ms);
    EXPECT_EQ(takeNotes(), "action");
}

// Scene a is replaced after 200 of its 300 ms and b after 299, so neither notes "entered".
// Starting the next change first finishes the departure that the cut fade had left open, hence
// "a.exit a.cleanup" ahead of b's leaving.
TEST_F(SceneChange, AChangeThatIsCutShortNeverReportsItsEnd) {
    director().replaceScene(watchedScene("a"), 300ms);
    play(200ms);
    director().replaceScene(watchedScene("b"), 300ms);
    play(299ms);
    EXPECT_EQ(takeNotes(), "a.enter a.leaving b.enter");

    const auto forwarding = make<Scene>();
    forwarding->onNodeEvent([&](NodeEvent event) {
        EXPECT_NE(event, NodeEvent::EnterTransitionFinished);
        // Replaces the scene while it is still entering; c must then complete its entry and this
        // scene must not.
        if (event == NodeEvent::Enter)
            director().replaceScene(watchedScene("c"));
    });
    director().replaceScene(forwarding);
    play(1s);
    EXPECT_EQ(takeNotes(), "a.exit a.cleanup b.leaving b.exit b.cleanup c.enter c.entered");
}

TEST_F(SceneChange, ACutInsideACallbackSilencesBothScenesOfAFade) {
    const auto fill = [&](Scene& target) {
        target.run(repeatForever(noting("action")));
        target.add(make<Ticker>([&] { note("advance"); }));
    };
    const std::weak_ptr<Scene> outgoing = scene;
    scene->run(sequence(call([&] {
                            director().replaceScene(make<Scene>());
                            outgoing.lock()->run(noting("too late"));
                        }),
                        noting("next step")));
    // Gives up the fixture's own reference, without which the expiry check at the end could not
    // succeed. The temporary pointer lives until fill() returns.
    fill(*std::exchange(scene, nullptr));
    director().replaceScene(make<Scene>(), 300ms);
    fill(*director().runningScene());
    director().runningScene()->listen(TouchListener{
        .began = [](const Touch&) { return true; },
        .ended = [&](const Touch&) { note("touch"); },
    });
    // This touch starts before the cut, so its end must not reach the listener of the scene that
    // was cut off.
    input().touchBegan(0, {});

    play(1s);
    input().touchEnded(0, {});
    EXPECT_EQ(takeNotes(), "");
    EXPECT_TRUE(outgoing.expired());
}

// Added twice before the first frame, the ticker still advances once, and after the action
// although it was there earlier. Of the later three frames, one finds it detached and one finds
// the director paused, which leaves a single "advance".
TEST_F(SceneChange, NodesAdvanceOnceAFrameAfterTheActionsWhileTheyRun) {
    const auto ticker = scene->add(make<Ticker>([&] { note("advance"); }));
    scene->run(noting("action"));
    ticker->detach();
    scene->add(ticker);
    play(10ms);
    EXPECT_EQ(takeNotes(), "action advance");

    ticker->detach();
    play(10ms);
    scene->add(ticker);
    director().pause();
    play(10ms);
    director().resume();
    play(10ms);
    EXPECT_EQ(takeNotes(), "advance");
}

} // namespace
} // namespace engine
