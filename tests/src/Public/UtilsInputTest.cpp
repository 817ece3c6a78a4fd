/*
 * Checks how Utils wires sounds and callbacks to widgets, and how it looks up texts for tips,
 * boxes and error codes. The touch tests call begin for a bare scene, register a handler on the
 * widget or a control, send touches and compare the list of sounds. That list holds played sounds
 * and the callbacks' own notes together, so a single comparison proves both what happened and in
 * which order. The text tests start the game instead and look at returned strings, shown texts and
 * errors.
 */
#include "src/Public/Utils.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;

struct Registrations : GameTest {
    /// An empty scene with a view from x = 0 to 200, and a widget that sticks out of it.
    void begin(Platform platform = Platform::Android) {
        // The platform has to be set before the launch. A test may call begin again to start over
        // on another platform.
        setup.platform = platform;
        launchGame();
        director().replaceScene(make<Scene>());
        view = director().runningScene()->add(make<Panel>(Vec2(200, 200)));
        widget = view->add(make<Panel>(Vec2(300, 100)));
        widget->setTouchEnabled(true);
        // The tests compare the whole list, so whatever was played up to here must go.
        sounds.clear();
    }

    // The sender's address is compared too, so a callback that receives another widget shows up in
    // the list.
    void note(Widget& sender) { sounds.emplace_back(&sender == widget.get() ? "called" : "wrong sender"); }

    std::shared_ptr<Node> view;
    std::shared_ptr<Widget> widget;
};

TEST_F(Registrations, TheSoundComesBeforeTheCallback) {
    begin();
    const Utils::Click callback{this, &Registrations::note};
    utils->registeredClickEvent(*widget, callback);
    tap(*widget);
    // After the default sound's tap, 0 adds only "called", 30001 adds its sound and "called", and
    // 32 adds nothing: the failed lookup comes before the callback and stops it.
    for (const int sound : {0, 30001, 32}) {
        utils->registeredClickEvent(*widget, callback, sound);
        tap(*widget);
    }
    EXPECT_THAT(sounds, ElementsAre("sound/button.mp3", "called", "called", "sound/trackSwitch.mp3", "called"));
    EXPECT_THAT(takeErrors(), ElementsAre("配置表sound.xlsx不存在id = 32 !"));
}

TEST_F(Registrations, AnImageSwellsWhilePressedAndCallsBackEvenWhenCancelled) {
    begin();
    widget->setScale(0.5f);
    utils->registeredImageCheckAction(*widget, {this, &Registrations::note}, 0);
    input().touchBegan(0, {10, 10});
    // The press multiplies the scale the widget had, 0.5 * 1.1 = 0.55, and does not set a fixed
    // size.
    EXPECT_FLOAT_EQ(widget->scale().x, 0.55f);
    // The finger is lifted far outside the widget, which still restores the scale and calls back.
    input().touchEnded(0, {900, 10});
    EXPECT_EQ(widget->scale().x, 0.5f);
    EXPECT_THAT(sounds, ElementsAre("called"));
}

TEST_F(Registrations, ACheckBoxSoundsAndASliderDoesNot) {
    begin();
    const auto picture = imageFile("image/zjh.png");
    const auto box = view->add(make<CheckBox>(picture, picture));
    utils->registeredCheckBoxEvent(*box, [&](CheckBox&, CheckBox::Event event) {
        sounds.emplace_back(event == CheckBox::Event::Selected ? "on" : "off");
    });
    tap(*box);
    const auto slider = view->add(make<Slider>(picture, picture));
    int slides = 0;
    utils->registeredSliderEvent(*slider, [&] { ++slides; });
    tap(*slider);
    // The slider was tapped before this check, so a sound of its own would be a third entry.
    EXPECT_THAT(sounds, ElementsAre("sound/button.mp3", "on"));
    EXPECT_GT(slides, 0);
}

TEST_F(Registrations, InAScrollingViewOnlyATapWithinTheRadiusCounts) {
    using Registration = void (Utils::*)(Widget&, Node&, Utils::Click, int) const;
    // The flag says whether a drag that ends beyond the view's edge still counts as a click.
    const std::pair<Registration, bool> countsOutsideTheView[] = {
        {&Utils::registeredButtonClickInScrollView, false},
        {&Utils::registeredButtonClickInListView, false},
        {&Utils::registeredImageCheckActionInTableView, false},
        {&Utils::registeredImageCheckActionInListView2, false},
        {&Utils::registeredImageClickInPageView, true}};
    for (const auto& [platform, radius] : {std::pair{Platform::Android, 16}, {Platform::iPad, 24}}) {
        begin(platform);
        for (const auto& [registration, outside] : countsOutsideTheView) {
            // A click counts only if the list is exactly one sound and one call, so a doubled
            // callback fails as well.
            const auto counts = [&](float from, float to) {
                sounds.clear();
                drag({from, 50}, {to, 50}, 1);
                return sounds == std::vector<std::string>{"sound/button.mp3", "called"};
            };
            // Both handlers are emptied so that what the previous registration left on the same
            // widget cannot answer for this one.
            widget->onClick({});
            widget->onTouch({});
            (*utils.*registration)(*widget, *view, {this, &Registrations::note}, BUTTON_SOUND);
            // The radius itself still counts: on Android a drag from 50 to 66 is a click and one
            // to 67 is not.
            EXPECT_TRUE(counts(50, 50.0f + radius));
            EXPECT_FALSE(counts(50, 51.0f + radius));
            // The drag is 10 long, within both radii, and ends on the widget, which reaches to
            // 300. Only the view's edge at 200 can make it fail.
            EXPECT_EQ(counts(195, 205), outside);
        }
    }
}

TEST_F(Registrations, ATipWithoutItsTextGivesNoTextAndABoxShowsNoStaleLabel) {
    std::string tips;
    // Tip 100001 points to text 99, for which the language list has no entry, so its lookup yields
    // nullopt.
    for (const auto& [id, text] : {std::pair{100000, 69}, {100001, 99}, {100002, 71}, {100003, 72}})
        tips += fmt::format("[{0}] = {{id = {0}, language = {1}, tipType = 1}},", id, text);
    writeFile("src/Config/tip.lua", "return {" + tips + "}");
    startGame();
    EXPECT_EQ(utils->getLanguageByTipId(100001), std::nullopt);
    EXPECT_EQ(utils->getLanguageByTipId(100003), "星钻不足，是否前往购买？");

    utils->messageBox2("first", {}, {{POPUP_SELECT_EVENT_TYPE_NO, "不要"}});
    tap("btnSure");
    frame();
    // No labels are passed this time, so the one given to the first box must not reappear.
    utils->messageBox2("second");
    EXPECT_THAT(shownTexts(), testing::AllOf(testing::Contains("second"), testing::Not(testing::Contains("不要"))));
}

TEST_F(Registrations, ATextThatDoesNotFitItsArgumentsIsAnError) {
    launchGame();
    // The braces belong to the result: each value is put between them, and one value too few is an
    // error.
    EXPECT_EQ(utils->getLanguageByTipIdFormat(100027, 5, "星钻"), "花费{5}{星钻}直接购买");
    EXPECT_ERROR(utils->getLanguageByTipIdFormat(100027, 5), "花费");
    EXPECT_ERROR(utils->promptByErrorCode(999), "配置表errorCode.xlsx不存在id = 999 !");
    EXPECT_ERROR(utils->promptById(99), "99");
}

} // namespace
} // namespace brenvale
