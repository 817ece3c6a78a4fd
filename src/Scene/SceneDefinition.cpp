#include "src/Scene/SceneDefinition.h"

#include "src/Scene/SceneBattle/SceneBattle.h"

#include <algorithm>

namespace brenvale {

namespace {

struct Entry {
    std::string_view name;
    SceneClass class_;
    std::optional<int> backgroundMusicId;
};

constexpr Entry scenes[] = {
    {"SceneBattle", sceneClass<SceneBattle>},
};

} // namespace

SceneDefinition::SceneDefinition() {
    for (const auto& [name, class_, music] : scenes) {
        class_.loadModules();
        interfaceInfo.emplace(name, SceneRecord{class_, music});
    }
}

bool isSceneName(std::string_view name) {
    return std::ranges::find(scenes, name, &Entry::name) != std::end(scenes);
}

} // namespace brenvale
