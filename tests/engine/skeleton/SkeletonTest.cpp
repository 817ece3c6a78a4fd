/*
 * Loads one small skeleton and checks its animations by sampled pixels and by the text of its
 * events. The fixture owns the figure, whose handler turns each event into a note, while shown()
 * reads colours relative to the root bone. Play steps move time on, so positions and events can be
 * worked out from the speed of an animation. Later cases change the figure from its own handler,
 * ask for unknown names and load damaged copies of the files.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/io/Files.h"
#include "tests/support/Flaw.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

/// The figure is a signal: a blue foot on its root bone, and a red lamp on an arm 40 points to the right.
class Skeletons : public SceneTest {
protected:
    static constexpr Vec2 foot{200, 200};

    // The fixtures must be in place before the skeleton and atlas are read.
    Skeletons() {
        useFixtures("images");
        useFixtures("skeleton");
        signal = scene->add(make<Skeleton>(loadSkeleton("signal.json", "signal.atlas")));
        signal->setPosition(foot);
        signal->onEvent([this](const SkeletonEvent& event) { note(describe(event)); });
    }

    // Custom events show their three values, a finished round its count after "#", and start and
    // end their track after "@".
    static std::string describe(const SkeletonEvent& event) {
        using enum SkeletonEvent::Kind;
        if (event.kind == Custom)
            return fmt::format("{}({},{},{})", event.name, event.intValue, event.floatValue, event.stringValue);
        if (event.kind == Complete)
            return fmt::format("{}#{}", event.animation, event.loopCount);
        return fmt::format("{}:{}@{}", event.kind == Start ? "start" : "end", event.animation, event.track);
    }

    Color shown(float x, float y) { return pixel(foot + Vec2(x, y)); }

    std::shared_ptr<Skeleton> signal;
};

// The skin "clear" changes the lamp but leaves the foot to the default skin, so the foot stays
// blue. Sliding at 100 points a second, the lamp is at 40 + 50 = 90 after 500 ms. The twin shares
// the data yet keeps its own skin and pose, with a red lamp still at 40.
TEST_F(Skeletons, ASkinFallsBackOnTheDefaultAndFiguresShareOnlyTheirData) {
    const auto twin = scene->add(make<Skeleton>(signal->data()));
    twin->setPosition(foot + Vec2(0, 100));
    signal->setSkin("clear");
    signal->setAnimation(0, "slide", Loop::No);
    play(500ms);
    EXPECT_EQ(shown(0, 0), blue);
    EXPECT_EQ(shown(90, 10), green);
    EXPECT_EQ(shown(90, 0), black);
    EXPECT_EQ(shown(40, 100), red);
}

// The raised arm points up at double length: slid to 50 after 100 ms the lamp is at height 100,
// and at the end of the slide, at 140, it is at 280. "raised" ends after one round although
// looped, but its pose holds until the end.
TEST_F(Skeletons, TracksCombineAndBonesCarryTheirChildren) {
    signal->setAnimation(0, "slide", Loop::No);
    signal->setAnimation(1, "raised", Loop::Yes);
    play(100ms);
    EXPECT_EQ(shown(4, 104), red);
    play(2s);
    EXPECT_EQ(shown(4, 284), red);
    EXPECT_EQ(takeNotes(), "start:slide@0 start:raised@1 raised#1 end:raised@1 clank(3,0.25,loud) slide#1 end:slide@0");
}

// Loading at scale 3 puts the lamp at 120 and enlarges its picture, so a point 7 off its centre is
// still red. The arm has no picture, so (55, 0) stays black until the debug line is drawn there;
// the green mark sits on the joint at 120.
TEST_F(Skeletons, TheDatasScaleAndDebugBonesShow) {
    const auto large = scene->add(make<Skeleton>(loadSkeleton("signal.json", "signal.atlas", 3)));
    large->setPosition(foot);
    EXPECT_EQ(shown(127, 7), red);
    EXPECT_EQ(shown(55, 0), black);
    large->setDebugBones(true);
    EXPECT_EQ(shown(55, 0), red);
    EXPECT_EQ(shown(120, 0), green);
}

// At 150 ms the lamp is at a fifth of its opacity, 255 * 0.2 = 51, and at 200 ms its slot is
// empty. The next animation fills it again at once, without a frame in between.
TEST_F(Skeletons, SlotsFadeAndEmptyUntilAnotherAnimationPlays) {
    signal->setAnimation(0, "blink", Loop::No);
    play(150ms);
    EXPECT_EQ(shown(40, 0), (Color{51, 0, 0}));
    play(50ms);
    EXPECT_EQ(shown(40, 0), black);
    signal->setAnimation(0, "slide", Loop::No);
    EXPECT_EQ(shown(40, 0), red);
}

// "left" has rounds of 200 ms, so the slide queued at 300 ms starts at 400, not at the edge of a
// 70 ms frame. At 1700 ms it is 1300 ms old, 300 ms into its second round, with the lamp at 40 +
// 30 = 70.
TEST_F(Skeletons, TheQueueWaitsForTheRoundAndLosesNoTime) {
    signal->addAnimation(0, "left", Loop::Yes);
    play(300ms, 70ms);
    signal->addAnimation(0, "slide", Loop::Yes);
    play(1400ms, 70ms);
    EXPECT_EQ(takeNotes(), "start:left@0 left#1 left#2 end:left@0 start:slide@0 clank(3,0.25,loud) slide#1");
    EXPECT_EQ(shown(70, 0), red);

    signal->addAnimation(0, "left", Loop::No);
    // setAnimation discards the queued "left", which leaves no event at all. The change itself is
    // reported with the next frame, not from inside this call.
    signal->setAnimation(0, "right", Loop::No);
    EXPECT_EQ(takeNotes(), "");
    play(1s);
    EXPECT_EQ(takeNotes(), "end:slide@0 start:right@0 right#1 end:right@0");
}

// The two poses lie just below and just above the leftward direction. Halfway through the 400 ms
// the lamp is at (-40, 0), so the arm turns through the small angle between them and not round by
// the right. No mix is set from "right" to "left", so the way back is a jump.
TEST_F(Skeletons, AMixTakesTheShortWayRoundAndOnlyInItsOwnDirection) {
    signal->setMix("left", "right", 400ms);
    signal->setAnimation(0, "left", Loop::Yes);
    signal->setAnimation(0, "right", Loop::Yes);
    for (const float y : {-7, 0, 7, 7}) {
        EXPECT_EQ(shown(-40, y), red) << y;
        play(200ms);
    }
    signal->setAnimation(0, "left", Loop::Yes);
    EXPECT_EQ(shown(-40, -7), red);
}

TEST_F(Skeletons, TimeIsScaledAndGoesOnWhileHidden) {
    signal->setAnimation(0, "slide", Loop::Yes);
    signal->setVisible(false);
    // One frame of 100 ms becomes 2.2 s: two full rounds with their events, then 200 ms that bring
    // the lamp to 60. A scale of 0 freezes it there.
    signal->setTimeScale(22);
    frame(100ms);
    EXPECT_EQ(takeNotes(), "start:slide@0 clank(3,0.25,loud) slide#1 clank(3,0.25,loud) slide#2");
    signal->setTimeScale(0);
    signal->setVisible(true);
    play(500ms);
    EXPECT_EQ(shown(60, 0), red);
}

TEST_F(Skeletons, AHandlerMayRestartThrowOrRemoveTheFigure) {
    signal->setAnimation(0, "left", Loop::No);
    // The handler throws at the first event, so just one error is logged. The end of "left",
    // caused by the change made here, waits for a later frame and reaches the next handler.
    signal->onEvent([this](const auto&) {
        signal->setAnimation(0, "right", Loop::No);
        fail("derailed");
    });
    frame();
    EXPECT_THAT(takeErrors(), testing::ElementsAre("derailed"));

    const std::weak_ptr watched = signal;
    // Clears the handler that is running and gives up the fixture's reference to the figure, then
    // still reads the event. Function and event must therefore last until the return, and the
    // figure must be gone after the frame.
    signal->onEvent([this](const SkeletonEvent& event) {
        signal->onEvent({});
        std::exchange(signal, nullptr)->removeFromParent();
        note(describe(event));
    });
    play(50ms);
    EXPECT_EQ(takeNotes(), "end:left@0");
    EXPECT_TRUE(watched.expired());
}

// The name is looked up before any state changes, so the old animation and skin stay in use.
TEST_F(Skeletons, AnUnknownNameIsAnErrorThatChangesNothing) {
    signal->setAnimation(0, "slide", Loop::Yes);
    EXPECT_ERROR(signal->setAnimation(0, "fly", Loop::No), "fly");
    EXPECT_ERROR(signal->setSkin("gold"), "gold");
    EXPECT_EQ(signal->animation(0), "slide");
    EXPECT_EQ(signal->skin(), "default");
}

TEST_F(Skeletons, ABadFileIsAnErrorThatNamesIt) {
    EXPECT_ERROR(loadSkeleton("absent.json", "signal.atlas"), "absent.json");
    // 100,000 nested arrays have to be refused by a depth limit; following them by recursion could
    // exhaust the stack.
    const auto abyss = std::string(100'000, '[') + std::string(100'000, ']');
    for (const support::Flaw flaw : {support::Flaw{"\n}", "", "end of input"},
                                     {R"("bones")", R"("limbs")", "bones"},
                                     {R"("parent": "post")", R"("parent": "arm")", "no bone named \"arm\""},
                                     {R"({"lamp": {"shows")", R"({"bell": {"shows")", "no slot named \"bell\""},
                                     {"[40, 0]", abyss, "nested too deeply"},
                                     {"green", "amber", "no region \"amber\""},
                                     {R"("duration": 1)", R"("duration": -1)", "no time"},
                                     {R"("int": 3)", R"("int": "3")", "must be number"},
                                     {R"([0, "lamp"])", R"([1, "lamp"])", "out of order"}}) {
        SCOPED_TRACE(flaw.complaint);
        // Each flaw alters one piece of a good file and states the complaint it should cause. The
        // file is loaded twice, once to find its name in the error and once to find the complaint.
        writeFile("bad.json", flaw.in(files().read("signal.json")));
        EXPECT_ERROR(loadSkeleton("bad.json", "signal.atlas"), "skeleton bad.json: ");
        EXPECT_ERROR(loadSkeleton("bad.json", "signal.atlas"), flaw.complaint);
    }

    EXPECT_ERROR(loadSkeleton("signal.json", "absent.atlas"), "absent.atlas");
    // The last flaw is well formed but asks for a region of 2 x 4 pixels that the image cannot
    // supply, so regions are checked against the picture as well as for their syntax.
    for (const support::Flaw flaw : {support::Flaw{"image ", "", "it names no image"},
                                     {"quarters", "absent", "image absent.png"},
                                     {"1 5 2 2\n", "1 5", "region 3 is malformed"},
                                     {"1 5 2 2", "1 5 2 4", "2 x 4 pixels at (1, 5)"}}) {
        writeFile("bad.atlas", flaw.in(files().read("signal.atlas")));
        EXPECT_ERROR(loadSkeleton("signal.json", "bad.atlas"), fmt::format("atlas bad.atlas: {}", flaw.complaint));
    }
}

} // namespace
} // namespace engine
