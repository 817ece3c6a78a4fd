/*
 * Sends touches to widgets in a scene and checks the events that come back. The handlers leave
 * notes, and a test compares the notes in their order, so an event too many shows as well as one
 * that is absent. Buttons stand for what widgets share: clicks, fingers, overlap and leaving the
 * scene. The check box and the slider are tested for their own events.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

class Widgets : public SceneTest {
protected:
    static constexpr Vec2 inside{150, 150};
    static constexpr Vec2 outside{250, 150};

    std::shared_ptr<Button> addButton(std::string name) {
        auto button = place(make<Button>(), {{100, 100}, {100, 100}});
        button->onClick([this, name](Widget&) { note(name); });
        return button;
    }
};

TEST_F(Widgets, AClickBeginsAndEndsOnTheWidgetWithOneFinger) {
    addButton("click")->onTouch([&](Widget&, TouchPhase phase) {
        // The words stand in the order of the TouchPhase values, which serve as the index here.
        note(std::array{"began", "moved", "ended", "cancelled"}.at(static_cast<std::size_t>(phase)));
    });
    // The second finger counts for nothing while the first holds the button. Leaving the button
    // and coming back before the lift still makes a click.
    input().touchBegan(0, inside);
    input().touchBegan(1, inside);
    input().touchEnded(1, inside);
    input().touchMoved(0, outside);
    input().touchEnded(0, inside);
    EXPECT_EQ(takeNotes(), "began moved ended click");

    for (const auto& [from, to] : {std::pair{inside, outside}, {outside, inside}}) {
        input().touchBegan(0, from);
        input().touchEnded(0, to);
    }
    EXPECT_EQ(takeNotes(), "began cancelled");
}

TEST_F(Widgets, OnlyAShownAndEnabledWidgetKeepsTouchesFromThoseBelow) {
    addButton("below");
    const auto above = addButton("above");
    tap(inside);
    EXPECT_EQ(takeNotes(), "above");
    above->setSwallowTouches(false);
    tap(inside);
    EXPECT_EQ(takeNotes(), "above below");

    above->setSwallowTouches(true);
    // The button above takes this touch, so once it is hidden the lift clicks neither of the two.
    // Both notes come from the taps that follow.
    input().touchBegan(0, inside);
    above->setVisible(false);
    input().touchEnded(0, inside);
    tap(inside);
    above->setVisible(true);
    above->setTouchEnabled(false);
    tap(inside);
    EXPECT_EQ(takeNotes(), "below below");
}

TEST_F(Widgets, AWidgetThatLeftTheSceneWhileHeldIsFreeAgain) {
    const auto button = addButton("click");
    const std::function<void()> absences[] = {
        [&] {
            button->detach();
            scene->add(button);
        },
        [&] {
            director().replaceScene(make<Scene>(), 300ms);
            director().replaceScene(scene);
        },
    };
    // Finger 1 stays down throughout. A hold that outlasted the absence would make the button
    // ignore the tap, and the late lift of that finger must not click either.
    for (const auto& leaveAndReturn : absences) {
        input().touchBegan(1, inside);
        leaveAndReturn();
        tap(inside);
        EXPECT_EQ(takeNotes(), "click");
        input().touchEnded(1, inside);
        EXPECT_EQ(takeNotes(), "");
    }
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    const std::weak_ptr<Button> button = addButton("unused");
    // The first call replaces the handler that is running, yet the capture is used after it. Its
    // 40 characters are too long for the usual room inside a string, so they live on the heap. The
    // scene alone owns the button, which is why it is gone after the tap.
    button.lock()->onClick([this, word = std::string(40, 'x')](Widget& sender) {
        sender.onClick({});
        sender.removeFromParent();
        note(word.substr(39) + sender.name());
    });
    tap(inside);
    EXPECT_EQ(takeNotes(), "x");
    EXPECT_TRUE(button.expired());
}

TEST_F(Widgets, ACheckBoxTogglesAtEachClick) {
    const auto box = place(make<CheckBox>(SpriteFrame{}, SpriteFrame{}), {{100, 100}, {100, 100}});
    box->onEvent([&](CheckBox&, CheckBox::Event event) { note(event == CheckBox::Event::Selected ? "on" : "off"); });
    // Selecting from code raises no event: the first note is the "off" of the tap.
    box->setSelected(true);
    tap(inside);
    input().touchBegan(0, inside);
    input().touchEnded(0, outside);
    tap(inside);
    EXPECT_EQ(takeNotes(), "off on");
}

TEST_F(Widgets, ASliderIsTakenByItsKnobAndFollowsTheFingerWithinItsTrack) {
    const auto slider =
        place(make<Slider>(SpriteFrame{}, SpriteFrame{.rect = {{}, {40, 40}}}), {{100, 100}, {200, 10}});
    slider->onEvent([&](Slider& sender, Slider::Event event) {
        note(event == Slider::Event::Grabbed    ? "grabbed"
             : event == Slider::Event::Released ? "released"
                                                : fmt::format("{:.0f}", sender.percent()));
    });
    // At 0 percent the knob's middle is at (100, 105), so its 40 x 40 cover (90, 120), which the
    // track doesn't. The knob then goes to the finger without keeping the 10 points between them:
    // (150 - 100) / 200 is 25 percent. 400 is held to 100, and 500 changes nothing and brings no
    // event.
    input().touchBegan(0, {90, 120});
    for (const float x : {150, 400, 500})
        input().touchMoved(0, {x, 300});
    input().touchEnded(0, {500, 300});
    EXPECT_EQ(takeNotes(), "grabbed 25 100 released");
}

} // namespace
} // namespace engine
