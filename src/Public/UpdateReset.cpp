#include "engine/core/MainQueue.h"
#include "engine/gfx/Font.h"
#include "engine/io/Files.h"
#include "engine/io/PendingFile.h"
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

#include <algorithm>
#include <array>
#include <filesystem>
#include <ranges>

namespace brenvale {

namespace {

/// Downloads are abandoned, and the unpacking in hand is waited for, so that nothing lands in folders that have been
/// emptied.
void stopBackgroundWork() {
    http().close();
    mainQueue().settle();
}

/// What the game keeps at the root of its data folder: the settings with the names of their unfinished and damaged
/// copies, the mark, the storage folders, the log, what a start leaves for the next, and the downloaded content.
bool isTheGamesOwn(std::string_view name) {
    constexpr std::array names{"settings.json", ".brenvale", "Download", "webImage", "log", "src", "res"};
    constexpr std::array beginnings{"settings.json.", ".failed-start", ".start"};
    return std::ranges::find(names, name) != names.end() ||
           std::ranges::any_of(beginnings, [&](const char* beginning) { return name.starts_with(beginning); });
}

/// What a write of the game's leaves for a moment, and leaves behind when it is cut short: a probe of whether the
/// folder can be written, a file that is not yet whole, an unpacking's scratch folder.
bool isLeftOverByAWrite(std::string_view name) {
    return name.starts_with(".writable-") || name.starts_with(".unpacking-") ||
           name.find(engine::PendingFile::mark) != name.npos;
}

/// Whether the root's entry of that name would shadow one of the game's files: a search path after the root, where
/// the packaged files lie, holds the name too.
bool shadowsTheGamesFiles(const std::filesystem::path& name) {
    return std::ranges::any_of(files().searchPaths() | std::views::drop(1), [&](const std::string& folder) {
        std::error_code ignored;
        return std::filesystem::symlink_status(pathOf(folder) / name, ignored).type() !=
               std::filesystem::file_type::not_found;
    });
}

/// An earlier version's packages could place files at the root that shadow the game's own for ever (a Config.lua
/// among them), and a start that was cut short may have left what it was writing. Those go, a link as itself; all
/// else at the root is the player's, and stays.
void removeLeftoversAtTheRoot() {
    const auto root = pathOf(files().writablePath());
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(root, error))
        if (const auto name = textOf(entry.path().filename());
            !isTheGamesOwn(name) && (isLeftOverByAWrite(name) || shadowsTheGamesFiles(entry.path().filename())))
            leftovers.push_back(entry.path());
    // A file, a folder or a link alike.
    for (const auto& leftover : leftovers)
        if (!files().removeFolder(textOf(leftover.filename())))
            log("cannot remove %s", textOf(leftover));
}

void removeDownloadedContent() {
    files().removeFolder(SAVE_SEARCH_PATHS->at(1));
    files().removeFolder(SAVE_SEARCH_PATHS->at(2));
    removeLeftoversAtTheRoot();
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
