#pragma once

#include "engine/core/Format.h"
#include "engine/core/MainQueue.h"
#include "engine/scene/Events.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "src/Layout/PopupMsg/MessageRequest.h"
#include "src/Public/Callback.h"

#include <map>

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
    [[nodiscard]] std::string numberedText(int id) const;
    /// Nothing when the tip's text number has no text.
    [[nodiscard]] std::optional<std::string> getLanguageByTipId(int id) const;

    template <class... Args>
    [[nodiscard]] std::string getLanguageByTipIdFormat(int id, const Args&... args) const {
        const auto format = getLanguageByTipId(id);
        if (!format)
            fail("the tip {} has no text", id);
        return formatText(*format, args...);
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

    // Web images and shader programs (UtilsImages.cpp).

    /// Shows a ".png" or ".jpg" of the image server: at once if it is in the cache folder, and otherwise a placeholder
    /// until it has arrived there. `func` is called when the image shows.
    void setWebImageToImageView(ImageView& imageView, const std::string& fileName,
                                std::function<void()> func = {}) const;
    [[nodiscard]] std::string getWebImageSavePath() const;
    /// Does nothing unless the grey program's settings were published.
    void greySprite(Sprite& spr) const;
    void brightSprite(Sprite& spr) const;

    // Ending the game, events and purchases (UtilsGame.cpp). What the player's record lacks counts as zero.

    /// On the next frame, so that the present callback can finish.
    void endGame() const;
    /// Asks first.
    void exit() const;
    void promptBuyVIP(int nextAddCount = 0) const;
    /// If the star diamonds do not suffice, it also offers the shop.
    bool isIngotsEnough(int number) const;

    template <class Data>
    void triggerEventCustom(EventName<Data> evtName, const Data& userData = {}) const {
        events().dispatch(evtName, userData);
    }

    // Clocks and durations (UtilsTime.cpp). Fractions of a second are cut off, and a negative duration counts as zero.

    using Seconds = std::chrono::duration<double>;
    using ServerMoment = std::chrono::sys_time<std::chrono::milliseconds>;

    struct MinHourDay {
        std::int64_t minutes, hours, days;
    };
    struct SecMinHourDay {
        std::int64_t seconds, minutes, hours, days;
    };
    /// In the local time zone: four digits for the year and two for each of the others.
    struct TimeDetails {
        std::string year, month, day, hour, minute, second;
    };

    [[nodiscard]] std::chrono::sys_seconds getServerTime() const { return wallClock() - _clockOffset; }
    void setServerTime(ServerMoment time);
    /// From 0 for Sunday, in the local time zone.
    [[nodiscard]] int getWeek() const;
    [[nodiscard]] static TimeDetails getTimeDetails(ServerMoment serverTime);

    /// The first part of each of these four does not wrap.
    [[nodiscard]] static std::string frmtTimeHHMMSS(Seconds t);
    [[nodiscard]] static std::string frmtTimeMMSS(Seconds t);
    [[nodiscard]] static std::string frmtTimeHHMM(Seconds t);
    [[nodiscard]] std::string frmtTimeHHMMChinese(Seconds t) const;
    [[nodiscard]] static MinHourDay changeTimeToMinHourDay(Seconds t);
    [[nodiscard]] static SecMinHourDay changeTimeToSecMinHourDay(Seconds t);
    /// Days, hours and minutes; under a day, hours, minutes and seconds.
    [[nodiscard]] std::string frmtTimeCountdown(Seconds t) const;
    /// Likewise, without the leading units that are zero.
    [[nodiscard]] std::string frmtTimeCountdown1(Seconds t) const;

    // Texts and numbers (UtilsText.cpp). A character is known by its first byte: one of three bytes, as Chinese ones
    // are, has width 2, and any other width 1. A byte that begins no character is an error.

    struct BrokenText {
        std::string text;
        int lines = 0;
    };

    [[nodiscard]] static std::vector<std::string> getUTF8StrTable(std::string_view str);
    [[nodiscard]] static int getUTF8StrWidth(std::string_view str);
    /// Ends a line when it has no room left for a wide character.
    [[nodiscard]] static BrokenText insertLineToStr(std::string_view str, int len);
    /// Always with its sign.
    [[nodiscard]] static std::string getNumberString(double number);
    /// A counter whose first call answers that number.
    [[nodiscard]] static std::function<int()> getEnumFunction(int number = 1) {
        return [number]() mutable { return number++; };
    }

    // Tables and widget trees (UtilsSearch.cpp). Positions in a list count from 1.

    template <class T>
    struct Found {
        int position;
        T element;
    };
    struct NamedNode {
        std::weak_ptr<Node> node;
        std::map<std::string, NamedNode> children;
    };

    /// The values of a map for which `find(key, value)` holds.
    template <class Map, class Find>
    [[nodiscard]] static std::vector<typename Map::mapped_type> pick(const Map& table, Find find) {
        std::vector<typename Map::mapped_type> picked;
        for (const auto& [key, value] : table)
            if (find(key, value))
                picked.push_back(value);
        return picked;
    }
    /// A list's keys are its positions.
    template <class T, class Find>
    [[nodiscard]] static std::vector<T> pick(const std::vector<T>& list, Find find) {
        std::vector<T> picked;
        for (int position = 1; const auto& value : list)
            if (find(position++, value))
                picked.push_back(value);
        return picked;
    }

    /// Searches an ordered list by halves. The checker answers 0 for the element sought, -1 if that lies before the
    /// one it is given, and 1 if after.
    template <class T, class Checker>
    [[nodiscard]] static std::optional<Found<T>> serch(const std::vector<T>& list, Checker checker, int startIndex = 1,
                                                       std::optional<int> endIndex = {}) {
        const int length = static_cast<int>(list.size());
        const auto position = searchByHalves([&](int at) { return checker(list[at - 1]); }, std::max(startIndex, 1),
                                             std::min(endIndex.value_or(length), length));
        if (!position)
            return std::nullopt;
        return Found<T>{*position, list[*position - 1]};
    }

    /// Records the target's named children in the root, and theirs in them. What lies below a nameless one is skipped.
    static void initChild(NamedNode& root, const Node& target);

private:
    using ViewTest = bool (*)(const Node& view, Vec2 point);

    void init();
    [[nodiscard]] Click onlyTaps(Node& view, ViewTest isInside, Click callback, int soundId) const;
    [[nodiscard]] std::string errorText(int code) const;
    [[nodiscard]] static std::optional<int> searchByHalves(const std::function<int(int)>& checkAt, int start, int end);

    float _tapRadius;
    std::chrono::seconds _clockOffset{};
    std::shared_ptr<Program> glRedToWhiteProgram;
    std::shared_ptr<Program> glWhiteToRedProgram;
    std::shared_ptr<Program> glGreyProgram;
    std::shared_ptr<Program> glBrightProgram;
    Lifetime _lifetime;
};

inline constexpr Global<Utils> utils{"Utils"};

} // namespace brenvale
