/*
 * Holds the table of scenes that can be opened by name and turns it into the registry. Building
 * the registry also loads the modules of every listed scene, whether or not it is ever opened.
 * isSceneName searches the constant table itself, so it needs no registry.
 */
#include "src/Scene/SceneDefinition.h"

#include "src/Scene/SceneBattle/SceneBattle.h"
#include "src/Scene/SceneLogin.h"
#include "src/Scene/SceneMain/SceneMain.h"
#include "src/Scene/SceneTest.h"
#include "src/Scene/SceneTest1.h"
#include "src/Scene/SceneTest3.h"
#include "src/Scene/SceneTest4.h"
#include "src/Scene/SceneTest5.h"

#include <algorithm>

namespace brenvale {

namespace {

// An entry without a third value has no music of its own.
struct Entry {
    std::string_view name;
    SceneClass class_;
    std::optional<int> backgroundMusicId;
};

// clang-format off
constexpr Entry scenes[] = {
    {"SceneMain", sceneClass<SceneMain>, 10004},
    {"SceneBattle", sceneClass<SceneBattle>},
    {"SceneLogin", sceneClass<SceneLogin>, 10002},
    {"SceneTest", sceneClass<SceneTest>},
    {"SceneTest1", sceneClass<SceneTest1>},
    {"SceneTest2", sceneClass<SceneTest2>},
    {"SceneTest3", sceneClass<SceneTest3>, 10004},
    {"SceneTest4", sceneClass<SceneTest4>},
    {"SceneTest5", sceneClass<SceneTest5>},
};
// clang-format on

} // namespace

SceneDefinition::SceneDefinition() {
    for (const auto& [name, class_, music] : scenes) {
        class_.loadModules();
        // The record is filled only in part: `forever` stays false and no object exists yet.
        interfaceInfo.emplace(name, SceneRecord{class_, music});
    }
}

bool isSceneName(std::string_view name) {
    return std::ranges::find(scenes, name, &Entry::name) != std::end(scenes);
}

} // namespace brenvale
