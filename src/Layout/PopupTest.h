#pragma once

#include "src/Layout/PopupBase.h"

namespace brenvale {

/// A developer's popup that has an atlas of its own and is built anew at every open.
class PopupTest : public PopupBase {
public:
    PopupTest() : PopupBase("PopupTest") {}

    [[nodiscard]] static std::vector<std::string> getResourcesList() { return {"plist/test.plist"}; }

    void openCallback(const Arguments&) override {}
    void closeCallback() override {}
    void destroyCallback() override {}

private:
    void ctorCallback() override {
        const auto layout = add(loadLayout("csb/popup/PopupTest.csb"));
        adaptationResolution(*layout);
        layout->setAnchor({0.5f, 0.5f});
        registrationButtonBack(*layout->get<Widget>("Button_1"));
    }
};

} // namespace brenvale
