#pragma once

#include "src/Scene/SceneBase.h"

#include <optional>

namespace brenvale {

/// What can be asked of a scene's class without an object.
struct SceneClass {
    std::shared_ptr<SceneBase> (*create)();
    ResourcesList (*getResourcesList)();
    void (*loadModules)();
};

template <std::derived_from<SceneBase> T>
inline constexpr SceneClass sceneClass{[]() -> std::shared_ptr<SceneBase> { return make<T>(); }, T::getResourcesList,
                                       T::loadModules};

struct SceneRecord {
    SceneClass class_;
    /// Without one, the music that is playing goes on.
    std::optional<int> backgroundMusicId;
    /// Its one object is kept from visit to visit.
    bool forever = false;
    /// Both are written by the scene manager alone; `kept` holds the object of a `forever` scene.
    std::weak_ptr<SceneBase> obj;
    std::shared_ptr<SceneBase> kept;
};

/// The registry of the scenes that can be opened by name.
struct SceneDefinition {
    static constexpr std::string_view moduleName = "Scene.SceneDefinition";

    SceneDefinition();

    std::map<std::string, SceneRecord, std::less<>> interfaceInfo;
};

/// Can be asked before the game has started.
[[nodiscard]] bool isSceneName(std::string_view name);

} // namespace brenvale
