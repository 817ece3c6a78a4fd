#pragma once

#include "engine/core/Format.h"
#include "engine/ui/Controls.h"
#include "src/Layout/PopupMsg/MessageRequest.h"
#include "src/Public/Callback.h"

namespace brenvale {

/// The toolbox: the small recurring jobs of every screen. Its subjects each have a source file of their own.
class Utils {
public:
    static constexpr std::string_view moduleName = "Public.Utils";

    using Click = Callback<Widget&>;

    Utils();

    // Clicks and touches (UtilsInput.cpp). The sound starts before the callback runs; sound 0 is silence.

    void registeredClickEvent(Widget& widget, Click callback, int soundId = BUTTON_SOUND) const;
    /// The image swells while it is pressed. The callback also runs when the touch is cancelled.
    void registeredImageCheckAction(Widget& image, Click callback, int soundId = BUTTON_SOUND) const;
    /// Likewise, with the touch taken on another widget.
    void registeredImageCheckAction1(Widget& touchArea, Node& image, Click callback, int soundId = BUTTON_SOUND) const;
    void registeredCheckBoxEvent(CheckBox& widget, Callback<CheckBox&, CheckBox::Event> callback,
                                 int soundId = BUTTON_SOUND) const;
    void registeredSliderEvent(Slider& widget, Callback<Slider&, Slider::Event> callback) const;

    // For widgets in a scrolling view: a drag is no tap, and neither is a release outside any view but a page view.

    void registeredButtonClickInScrollView(Widget& button, Node& view, Click callback,
                                           int soundId = BUTTON_SOUND) const;
    void registeredButtonClickInListView(Widget& button, Node& view, Click callback, int soundId = BUTTON_SOUND) const;
    void registeredImageClickInPageView(Widget& image, Node& view, Click callback, int soundId = BUTTON_SOUND) const;
    void registeredImageCheckActionInTableView(Widget& image, Node& view, Click callback,
                                               int soundId = BUTTON_SOUND) const;
    void registeredImageCheckActionInListView1(Widget& touchArea, Node& image, Node& view, Click callback,
                                               int soundId = BUTTON_SOUND) const;
    void registeredImageCheckActionInListView2(Widget& image, Node& view, Click callback,
                                               int soundId = BUTTON_SOUND) const;

    [[nodiscard]] static bool inCircular(Vec2 point1, Vec2 point2, float r);
    [[nodiscard]] static bool inTableViewByPoint(const Node& view, Vec2 point) { return view.isAt(point); }
    [[nodiscard]] static bool inListViewByPoint(const Node& view, Vec2 point) { return view.isAt(point); }

    // Numbered texts, message boxes and prompts (UtilsMessages.cpp). Where a text is needed and its number has none,
    // that is an error.

    [[nodiscard]] std::optional<std::string> getLanguageById(int id) const;
    [[nodiscard]] std::string getLanguageByTipId(int id) const;

    template <class... Args>
    [[nodiscard]] std::string getLanguageByTipIdFormat(int id, const Args&... args) const {
        return formatText(getLanguageByTipId(id), args...);
    }
    template <class... Args>
    [[nodiscard]] std::string getLanguageByErrorId(int code, const Args&... args) const {
        return formatText(errorText(code), args...);
    }

    void messageBox1(std::optional<std::string> strContent, OnAnswer callback = {},
                     ButtonTexts buttonTextTab = {}) const;
    void messageBox2(std::optional<std::string> strContent, OnAnswer callback = {},
                     ButtonTexts buttonTextTab = {}) const;
    void messageBox3(std::optional<std::string> strContent, OnAnswer callback = {},
                     ButtonTexts buttonTextTab = {}) const;

    /// The timed boxes, for a build that registers them.
    bool promptMsgBox1(TimedMessageRequest request) const;
    bool promptMsgBox2(TimedMessageRequest request) const;
    bool promptMsgBox3(TimedMessageRequest request) const;

    /// Floats a text over the running scene.
    void prompt(std::string_view text, Color color = COLOR::TIP, Color lineColor = black, Duration time = 1s) const;
    void promptByErrorCode(int code) const { prompt(getLanguageByErrorId(code)); }

    template <class... Args>
    void promptById(int id, const Args&... args) const {
        prompt(formatText(numberedText(id), args...));
    }
    template <class... Args>
    void promptByTipId(int id, const Args&... args) const {
        prompt(getLanguageByTipIdFormat(id, args...));
    }

private:
    using ViewTest = bool (*)(const Node& view, Vec2 point);

    [[nodiscard]] Click onlyTaps(Node& view, ViewTest isInside, Click callback, int soundId) const;
    [[nodiscard]] std::string numberedText(int id) const;
    [[nodiscard]] std::string errorText(int code) const;

    float _tapRadius;
};

inline constexpr Global<Utils> utils{"Utils"};

} // namespace brenvale
