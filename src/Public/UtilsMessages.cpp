/*
 * Looks up texts by number and puts messages on the screen. Tips and error codes lead through
 * their config tables to a text number. The box methods pack text, answer handler and buttons into
 * one request for a layout chosen by name, while prompt floats a label over the running scene and
 * takes no answer.
 */
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "src/Config/RequireConfig.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Utils.h"

namespace brenvale {

std::optional<std::string> Utils::getLanguageById(int id) const {
    return brenvale::getLanguageById(id);
}

std::string Utils::numberedText(int id) const {
    auto text = getLanguageById(id);
    // A missing text is an error here, whereas getLanguageById leaves the empty result to its
    // caller.
    if (!text)
        fail("there is no text number {}", id);
    return std::move(*text);
}

std::optional<std::string> Utils::getLanguageByTipId(int id) const {
    return getLanguageById(cfgTip->at(id).language);
}

std::string Utils::errorText(int code) const {
    return numberedText(cfgErrorcode->at(code).msg);
}

void Utils::messageBox1(std::optional<std::string> strContent, OnAnswer callback, ButtonTexts buttonTextTab) const {
    layoutManager->open("PopupMsg1",
                        MessageRequest{std::move(strContent), std::move(callback), std::move(buttonTextTab)});
}

void Utils::messageBox2(std::optional<std::string> strContent, OnAnswer callback, ButtonTexts buttonTextTab) const {
    layoutManager->open("PopupMsg2",
                        MessageRequest{std::move(strContent), std::move(callback), std::move(buttonTextTab)});
}

void Utils::messageBox3(std::optional<std::string> strContent, OnAnswer callback, ButtonTexts buttonTextTab) const {
    layoutManager->open("PopupMsg3",
                        MessageRequest{std::move(strContent), std::move(callback), std::move(buttonTextTab)});
}

// Unlike messageBox1, this hands the result of open back to the caller.
bool Utils::promptMsgBox1(TimedMessageRequest request) const {
    return layoutManager->open("popup_msgbox1", std::move(request));
}

bool Utils::promptMsgBox2(TimedMessageRequest request) const {
    return layoutManager->open("popup_msgbox2", std::move(request));
}

bool Utils::promptMsgBox3(TimedMessageRequest request) const {
    return layoutManager->open("popup_msgbox3", std::move(request));
}

void Utils::prompt(std::string_view text, Color color, Color lineColor, Duration time) const {
    // Only a SceneBase takes message tips, so with no scene or one of another type the text is
    // dropped silently.
    const auto scene = std::dynamic_pointer_cast<SceneBase>(sceneManager->getRunningScene());
    if (!scene)
        return;
    auto label = make<Text>(text, TextStyle{.fontSize = 35, .color = color, .outline = {lineColor, 2}});
    label->setPosition(screenCenter());
    label->setZ(LayoutDefinition::ZORDER_MAX);
    // After the wait the label rises and fades during the same half second, then removes itself.
    // With a time of 2 s it is gone after 2.5 s.
    label->run(sequence(wait(time), together(moveBy(500ms, {0, 50}), fadeOut(500ms)), removeSelf()));
    scene->addMessageTip(std::move(label));
}

} // namespace brenvale
