#pragma once

#include "engine/ui/Button.h"
#include "src/Scene/SceneBase.h"
#include "src/Scene/UpdateFlow.h"

namespace brenvale {

/// A developer's scene: four buttons try the download service, and the update flow runs whatever the build says.
class SceneTest3 : public SceneBase {
public:
    [[nodiscard]] static ResourcesList getResourcesList() { return menuResources(); }

private:
    void ctorCallback() override { initNode(); }
    void initNode();
    void testWebImage();
    void testText();
    void testFile();
    void testUnpacking();
    void update();
    void updateCompleted() { _flow->setStatus("进入游戏"); }

    std::shared_ptr<ImageView> imageTest1;
    std::shared_ptr<Text> textTest1;
    std::shared_ptr<UpdateFlow> _flow;
};

} // namespace brenvale
