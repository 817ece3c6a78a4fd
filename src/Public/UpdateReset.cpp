#include "engine/core/MainQueue.h"
#include "engine/gfx/Font.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "src/Config.h"
#include "src/Main.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/SceneManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/Log.h"
#include "src/Public/Update.h"

#include <filesystem>

namespace brenvale {

namespace {

/// Downloads are abandoned, and the unpacking in hand is waited for, so that nothing lands in folders that have been
/// emptied.
void stopBackgroundWork() {
    http().close();
    mainQueue().settle();
}

void removeDownloadedContent() {
    files().removeFolder(SAVE_SEARCH_PATHS->at(1));
    files().removeFolder(SAVE_SEARCH_PATHS->at(2));
    Update::removeWhatShadowsTheGamesFiles();
}

void releaseKeptObjects() {
    for (auto& [name, record] : sceneManager->config->interfaceInfo) {
        record.kept.reset();
        record.forever = false;
    }
    for (auto& [name, record] : layoutManager->config->interfaceInfo) {
        record.obj.reset();
        record.forever = false;
    }
}

/// Replacing a scene without a fade also ends its own actions, and those of a scene that was fading out.
void silenceScenes() {
    director().runningScene()->removeAllChildren();
    director().replaceScene(make<Scene>());
    director().resume();
}

void dropResources(ResourcesList resources) {
    for (const auto& path : resources[RESOURCES_TYPE::LOCAL])
        log("移除散图缓存帧:%s", path);
    for (const auto& path : resources[RESOURCES_TYPE::PLIST])
        log("移除合图缓存帧:%s", path);
    // All of them go, in use or not, since a package may have replaced any file.
    frames().clear();
    textures().clear();
    fonts().clear();
    files().forgetResolvedPaths();
}

} // namespace

void Update::resetUpdateFile(const char* versionKey) {
    if (store().getString(versionKey).empty())
        store().setString(versionKey, VERSION_ID);
    store().flush();
    // Also on Windows, whose data folder is the game's own and holds nothing but what the game put there.
    if (store().getString(setting::versionFlag) == *VERSION_FLAG)
        return;

    removeDownloadedContent();
    store().setString(setting::versionFlag, *VERSION_FLAG);
    store().setString(versionKey, VERSION_ID);
    store().flush();
    // The addresses were read before, and may have come from what is gone now.
    Config::readAddresses();
}

void Update::resetFile() {
    // An update that is under way goes with its scene, and what its workers are doing ends before the folders are
    // emptied.
    silenceScenes();
    stopBackgroundWork();
    resetUserDefault();
    removeDownloadedContent();
    for (const auto& folder : {*STORAGE_PATH_ZIP, *STORAGE_PATH_IMAGE}) {
        files().removeFolder(folder);
        files().createFolder(folder);
    }
    reset();
}

void Update::reset() {
    auto resources = sceneManager->getInfo(sceneManager->getRunningSceneName()).class_.getResourcesList();
    releaseKeptObjects();
    silenceScenes();
    dropResources(std::move(resources));
    soundManager->stopMusic();
    soundManager->uncacheAll();
    restoreSnapshots();
    main(true);
}

} // namespace brenvale
