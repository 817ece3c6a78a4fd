/*
 * Runs a message box from opening to answer. openCallback resets the box, a pressed button stores
 * its tag as the choice and goes back, and closeCallback reports that choice to the caller. The
 * object is reused, so each opening must overwrite what the last one left.
 */
#include "src/Layout/PopupMsg/PopupMsg.h"

#include "engine/scene/Director.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Utils.h"

#include <span>
#include <utility>

namespace brenvale {

namespace {

// Ties an answer to its button in the layout file and to the tip whose text is the default title.
struct Answer {
    PopupResult result;
    std::string_view widget;
    int defaultTitleTip;
};

// The order counts, since a box takes the entries from the front: PopupMsg2 has btnSure and
// btnCancel, but no btnOther.
constexpr Answer answers[] = {
    {POPUP_SELECT_EVENT_TYPE_YES, "btnSure", 100000},
    {POPUP_SELECT_EVENT_TYPE_NO, "btnCancel", 100001},
    {POPUP_SELECT_EVENT_TYPE_OTHER, "btnOther", 100002},
};

} // namespace

PopupMsg::PopupMsg(int answerCount) : PopupBase(fmt::format("PopupMsg{}", answerCount)), _answerCount(answerCount) {}

void PopupMsg::ctorCallback() {
    // The class name picks the file, so PopupMsg2 loads csb/popup/PopupMsg2.csb.
    add(loadLayout(fmt::format("csb/popup/{}.csb", name())));
    textDesc = get<Text>("Text_2");
    closeButton = initButton("btnClose", POPUP_SELECT_EVENT_TYPE_CLOSE);
    // The count must not exceed the table's three entries, as the span does not check it.
    for (const auto& answer : std::span(answers, _answerCount))
        buttons[answer.result] = initButton(answer.widget, answer.result);
}

std::shared_ptr<Button> PopupMsg::initButton(std::string_view name, PopupResult result) {
    auto button = get<Button>(name);
    // The tag carries the answer, so one handler serves the close button and the answer buttons
    // alike.
    button->setTag(static_cast<int>(result));
    utils->registeredClickEvent(*button, {this, &PopupMsg::buttonSelectHandle});
    return button;
}

void PopupMsg::openCallback(const Arguments& arguments) {
    const auto request = arguments.empty() ? MessageRequest{} : arguments.as<MessageRequest>();
    callback = request.callback;
    // Without this, a box closed by other means than a button would report the previous answer.
    chooseIndex = POPUP_SELECT_EVENT_TYPE_CLOSE;
    setString(request.text.value_or("say much all tears"));
    setButtonText(request.buttonTexts);
}

void PopupMsg::setButtonText(const ButtonTexts& texts) {
    // Walks all three answers, whatever the box has, and skips those without a button.
    for (const auto& [result, widget, tip] : answers) {
        const auto title = texts.contains(result) ? texts.at(result) : utils->getLanguageByTipId(tip).value_or("");
        if (buttons.contains(result))
            buttons.at(result)->setTitle(title);
    }
}

void PopupMsg::buttonSelectHandle(Widget& button) {
    chooseIndex = static_cast<PopupResult>(button.tag());
    layoutManager->back();
}

void PopupMsg::closeCallback() {
    if (!callback)
        return;
    // The callback is taken out before it runs, so it is reported once, and it may open the box
    // again with a new callback. The choice is bound by value for the same reason.
    auto report = std::bind_front(std::exchange(callback, {}), chooseIndex);
    // A paused game has no next frame.
    if (director().isPaused())
        return report();

    // Keeps the player from touching anything in the frame between closing and reporting.
    lockingScreen->lock();
    // The scene runs the action, because the box itself is being closed.
    sceneManager->getRunningScene()->run(sequence(nextFrame(), call([report] {
                                                      // Unlocks first, so that an error in the callback
                                                      // cannot leave the screen locked.
                                                      lockingScreen->unLock();
                                                      report();
                                                  })));
}

} // namespace brenvale
