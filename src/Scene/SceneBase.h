#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "src/Public/Arguments.h"
#include "src/Public/Global.h"

#include <deque>
#include <map>

namespace brenvale {

/// What the loading scene loads for a scene. A kind that is missing counts as an empty list.
using ResourcesList = std::map<RESOURCES_TYPE, std::vector<std::string>>;

/// The base of every scene: its hooks, its queue of floating prompts, and the back and menu keys. A derived scene
/// builds itself in `ctorCallback`, and hides the static members that it answers differently.
class SceneBase : public Scene {
public:
    /// Loads the modules that the class needs, when the registry loads.
    static void loadModules() {}
    [[nodiscard]] static ResourcesList getResourcesList();
    static void adaptationResolution(Layout& widget);

    /// When the scene's fade-in has ended.
    virtual void openCallback(const Arguments& arguments);
    /// When a change away from it starts.
    virtual void closeCallback();
    /// Right after `closeCallback`, unless the scene is kept for ever.
    virtual void destroyCallback();
    virtual void popupGameHandler() {}

    /// Shows the first prompt at once and each further one a beat later, pushing the earlier ones up. A prompt places
    /// and removes itself.
    void addMessageTip(std::shared_ptr<Node> label);
    /// Drops the prompts, shown and waiting.
    void replaceSceneHandle();

protected:
    /// The list that the menus share.
    [[nodiscard]] static ResourcesList menuResources();

    virtual void ctorCallback();
    /// The place for scene-wide event listeners.
    virtual void _addEventListener() {}
    void registrationKeyBackHandler();
    void removeKeyBackHandler() { KeyBackListener.remove(); }

private:
    void ctor() final;
    void showNextTip();

    std::deque<std::shared_ptr<Node>> _tipList;
    std::shared_ptr<Node> _promptNode;
    ActionHandle _promptNodeAction;
    ListenerHandle KeyBackListener;
};

} // namespace brenvale
