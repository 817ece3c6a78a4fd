#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/Layout/PopupBase.h"
#include "src/Layout/PopupMsg/MessageRequest.h"

namespace brenvale {

/// A message box with one to three answers and a close button. It reports the choice on the frame after it has closed,
/// so that the callback may open it again or change the scene.
class PopupMsg : public PopupBase {
public:
    explicit PopupMsg(int answerCount);

    /// Takes a MessageRequest.
    void openCallback(const Arguments& arguments) override;
    void closeCallback() override;
    void destroyCallback() override {}

    void setString(std::string_view text) { textDesc->setText(text); }
    void setButtonText(const ButtonTexts& texts);

private:
    void ctorCallback() override;
    void backgroundClickHandle() override {}
    std::shared_ptr<Button> initButton(std::string_view name, PopupResult result);
    void buttonSelectHandle(Widget& button);

    int _answerCount;
    OnAnswer callback;
    PopupResult chooseIndex = POPUP_SELECT_EVENT_TYPE_CLOSE;
    std::shared_ptr<Text> textDesc;
    std::shared_ptr<Button> closeButton;
    std::map<PopupResult, std::shared_ptr<Button>> buttons;
};

struct PopupMsg1 : PopupMsg {
    PopupMsg1() : PopupMsg(1) {}
};

struct PopupMsg2 : PopupMsg {
    PopupMsg2() : PopupMsg(2) {}
};

struct PopupMsg3 : PopupMsg {
    PopupMsg3() : PopupMsg(3) {}
};

} // namespace brenvale
