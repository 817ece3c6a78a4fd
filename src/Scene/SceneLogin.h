#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/video/VideoPlayer.h"
#include "src/Scene/SceneBase.h"
#include "src/Scene/UpdateFlow.h"

namespace brenvale {

/// The login screen: it plays the intro video once a run, checks for updates, and leads to the grade list or a repair.
class SceneLogin : public SceneBase {
public:
    static void loadModules();
    [[nodiscard]] static ResourcesList getResourcesList() { return menuResources(); }

    void openCallback(const Arguments&) override;
    void closeCallback() override {}

private:
    void ctorCallback() override;
    void initSpine();
    void initNode();
    void playVideo();
    void videoPlayerCompleted();
    void update();
    void updateCompleted();

    /// The content, which is hidden during the video, and the login controls, which are during an update.
    std::shared_ptr<Layout> node;
    std::shared_ptr<Node> nodeLogin;
    std::shared_ptr<VideoPlayer> videoPlayer;
    std::shared_ptr<Text> textUpdateDesc;
};

} // namespace brenvale
