/*
 * Changes scenes in two steps. `open` closes the layouts and the old scene, notes the new target
 * and fades to a `SceneLoad`, which receives both names and the arguments. `_open` then finds or
 * builds the target, moves the open layouts onto it and starts the second fade, after which the
 * target's `openCallback` runs. `newSceneName` is the target from the first step on, and `locking`
 * turns further changes away while it is set.
 */
#include "src/Manager/SceneManager.h"

#include "engine/scene/Director.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Log.h"
#include "src/Public/Update.h"
#include "src/Scene/SceneLoad.h"

#include <utility>

namespace brenvale {

namespace {

void openFrontHandle(std::string_view name, std::string_view oldName) {
    print("进入场景之前处理", name, oldName);
}

void openLaterHandle(std::string_view name, std::string_view oldName) {
    print("进入场景之后处理", name, oldName);
}

void closeFrontHandle(std::string_view name) {
    print("离开场景之前处理", name);
}

void closeLaterHandle(std::string_view name) {
    print("离开场景之后处理", name);
}

} // namespace

void SceneManager::open(std::string_view name, const Arguments& arguments) {
    layoutManager->replaceSceneHandle();
    lockingScreen->remove();
    if (locking)
        return log("当前场景未完成初始化，不能进行切换处理！");
    if (name == newSceneName)
        return log("重复进入场景，不做任何处理！");

    oldSceneName = std::exchange(newSceneName, std::string(name));
    // The first change has no old scene, and `getInfo` fails on an empty name.
    if (!oldSceneName.empty())
        closeOldScene();
    director().resume(); // Paused, it would hold the fade for ever.

    const auto loading = make<SceneLoad>();
    replaceSceneAnimation(loading);
    // Comes after the replacement, so `getRunningScene` already gives the loading scene to a
    // layout opened from this callback.
    loading->openCallback(SceneChange{oldSceneName, newSceneName, arguments});
}

void SceneManager::closeOldScene() const {
    const auto scene = getObj(oldSceneName);
    if (!scene)
        return;
    scene->replaceSceneHandle();
    closeFrontHandle(oldSceneName);
    scene->closeCallback();
    closeLaterHandle(oldSceneName);
    if (!getInfo(oldSceneName).forever)
        scene->destroyCallback();
}

void SceneManager::_open(const Arguments& arguments) {
    const auto scene = getObj(newSceneName, true);
    layoutManager->carryOver(*scene);
    replaceSceneAnimation(scene);
    // The scene is captured by reference, since a shared pointer inside its own handler would keep
    // it alive. Names and arguments are copied because the handler runs after `_open` has
    // returned.
    scene->onNodeEvent([&scene = *scene, name = newSceneName, oldName = oldSceneName, arguments](NodeEvent event) {
        if (event != NodeEvent::EnterTransitionFinished)
            return;
        if (const auto music = sceneManager->getInfo(name).backgroundMusicId)
            soundManager->playMusic(*music);
        openFrontHandle(name, oldName);
        scene.openCallback(arguments);
        if (!std::exchange(sceneManager->opened, true))
            Update::markFirstSceneOpened();
        openLaterHandle(name, oldName);
    });
}

void SceneManager::replaceSceneAnimation(std::shared_ptr<Scene> scene) {
    // Noted before `std::move` empties the pointer, and weakly, so the manager does not prolong
    // the scene's life.
    runScene = scene;
    director().replaceScene(std::move(scene), 300ms);
}

SceneRecord& SceneManager::getInfo(std::string_view name) const {
    if (name.empty())
        fail("场景名字？");
    const auto record = config->interfaceInfo.find(name);
    if (record == config->interfaceInfo.end())
        fail("场景数据不存在{}", name);
    return record->second;
}

std::shared_ptr<SceneBase> SceneManager::getObj(std::string_view name, bool isNew) const {
    auto& record = getInfo(name);
    auto scene = record.obj.lock();
    if (scene || !isNew)
        return scene;
    record.obj = scene = record.class_.create();
    // `obj` is a weak reference, so an ordinary scene is built anew once its last holder lets go;
    // `kept` is what holds a `forever` one.
    if (record.forever)
        record.kept = scene;
    return scene;
}

std::shared_ptr<Scene> SceneManager::getRunningScene() const {
    const auto scene = runScene.lock();
    return scene ? scene : director().runningScene();
}

} // namespace brenvale
