#pragma once

#include "src/Scene/SceneDefinition.h"

namespace brenvale {

/// Changes scenes: closes the old one, fades to the loading scene, and on its word builds the target and fades to that.
class SceneManager {
public:
    static constexpr std::string_view moduleName = "Manager.SceneManager";

    /// Closes every layout and drops the input lock, even when it then refuses: while another change is loading, and
    /// for the scene that is the target already. A change that goes ahead resumes a paused director, as a soft restart
    /// does.
    void open(std::string_view name, const Arguments& arguments = {});
    /// The loading scene's hand-over. The target's music and `openCallback` come when its fade has ended.
    void _open(const Arguments& arguments);

    [[nodiscard]] SceneRecord& getInfo(std::string_view name) const;
    /// The scene's object; if it has none, a new one when `isNew` is set, and otherwise null.
    std::shared_ptr<SceneBase> getObj(std::string_view name, bool isNew = false) const;
    /// The loading scene during a change, and null before the first.
    [[nodiscard]] std::shared_ptr<Scene> getRunningScene() const;
    /// The target's name, also during a change; empty before the first.
    [[nodiscard]] const std::string& getRunningSceneName() const { return newSceneName; }

    /// Whether a scene of this run has opened, its `openCallback` done.
    [[nodiscard]] bool hasOpenedAScene() const { return opened; }

    /// The switch lock, which the loading scene holds.
    void setlocking(bool locked) { locking = locked; }
    [[nodiscard]] bool islocking() const { return locking; }

    void setPopupGameFunc(std::function<void()> function) { popupGameLoadingSceneFunc = std::move(function); }

    const std::shared_ptr<SceneDefinition> config = require<SceneDefinition>();

private:
    void closeOldScene() const;
    void replaceSceneAnimation(std::shared_ptr<Scene> scene);

    std::string oldSceneName;
    std::string newSceneName;
    std::weak_ptr<Scene> runScene;
    bool locking = false;
    bool opened = false;
    std::function<void()> popupGameLoadingSceneFunc;
};

inline constexpr Global<SceneManager> sceneManager{"SceneManager"};

} // namespace brenvale
