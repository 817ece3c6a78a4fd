/*
 * Changes from one scene to another behind a progress bar. openCallback takes the change and locks
 * the scene manager; once the transition is finished, addResources drops what only the old scene
 * needed and lists what the new one lacks. Atlases and skeletons are then loaded one a frame, and
 * after them the images, each started by the one before. Progress also drives the end: when the
 * count reaches the maximum, updatePercent calls LoadedHandle, which opens the new scene and
 * unlocks the manager.
 */
#include "src/Scene/SceneLoad.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/PlistCacheManager.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Log.h"
#include "src/Scene/Figures.h"
#include "src/Scene/SceneBattle/MapConfig.h"
#include "src/Scene/SceneBattle/SpineCache.h"

#include <algorithm>
#include <utility>

namespace brenvale {

using enum RESOURCES_TYPE;

void SceneLoad::ctorCallback() {
    addSelfResources();
    initData();
    initView();
    initEventListener();
    removeKeyBackHandler();
}

void SceneLoad::initData() {
    precreate = layoutManager->getPreloadingInfoResourcesList();
}

void SceneLoad::initView() {
    const auto layout = add(loadLayout("csb/scene/SceneLoad.csb"));
    adaptationResolution(*layout);
    layout->setVisible(false);
    nodeLoadingBar = layout->get<LoadingBar>("LoadingBar_1");
    nodeLoadingNum = layout->get<Text>("Text_1");
    initSpine();
}

void SceneLoad::initSpine() {
    const auto runner = add(loadFigure(figure));
    runner->onEvent(printFigureEvent);
    runner->setScale(0.3f);
    runner->setSkin(skinName(rng().between(1, MapConfig::END_PONT_MAX_LOCAL)));
    runner->addAnimation(0, "run", Loop::Yes);
    runner->setPosition({visibleSize().x - 100, 50});
}

void SceneLoad::initEventListener() {
    onNodeEvent([this](NodeEvent event) {
        // The work waits for the end of the transition, since until then the old scene may still
        // be showing the pictures that addResources removes.
        if (event == NodeEvent::EnterTransitionFinished) {
            // A pause that came while the old scene faded out was that scene's; it would hold the change for ever.
            director().resume();
            addResources();
        }
    });
}

void SceneLoad::addSelfResources() {
    print("添加加载界面的资源");
}

void SceneLoad::removeSelfResources() {
    print("移除加载界面的资源");
    textures().removeUnused();
}

void SceneLoad::openCallback(const Arguments& arguments) {
    _change = arguments.as<SceneChange>();
    if (_change.newSceneName.empty())
        fail("加载哪个界面的数据呢？");
    updatePercent();
    sceneManager->setlocking(true);
}

void SceneLoad::closeCallback() {
    sceneManager->setlocking(false);
}

// Only the differences are handled: if the old scene holds a and b and the new one wants b and c,
// then a is removed, c is loaded and b stays. Loading b again would not do for a skeleton, as
// SpineCache fails on a second load. Without an old scene the whole list is loaded.
void SceneLoad::addResources() {
    const auto listOf = [](const std::string& scene) { return sceneManager->getInfo(scene).class_.getResourcesList(); };
    auto wanted = addResourcesList = listOf(_change.newSceneName);
    if (!_change.oldSceneName.empty()) {
        auto held = listOf(_change.oldSceneName);
        for (const auto kind : {LOCAL, PLIST, SPINE}) {
            removeResourcesList[kind] = getComplement(held[kind], wanted[kind]);
            addResourcesList[kind] = getComplement(wanted[kind], held[kind]);
        }
        removeResources();
    }
    // The exchange empties the list, so these atlases are added only once. They come after the
    // comparison and are not checked against the old scene's.
    std::ranges::copy(std::exchange(precreate, {}), std::back_inserter(addResourcesList[PLIST]));

    // The start counts as one item, so that a change with nothing to load completes too.
    int total = 1;
    for (const auto& [kind, paths] : addResourcesList)
        total += static_cast<int>(paths.size());
    setPercentMin(0);
    setPercentMax(total);
    // With nothing to load this already reaches 1 of 1 and triggers LoadedHandle. The loop below
    // then finds its lists empty and stops.
    addPercent();
    _loading = run(repeatForever(sequence(nextFrame(), call([this] { loadNext(); }))));
}

void SceneLoad::removeResources() {
    for (const auto& path : removeResourcesList[PLIST]) {
        log("移除合图缓存帧:%s", path);
        plistCacheManager->remove(path);
    }
    for (const auto& path : removeResourcesList[LOCAL]) {
        log("移除散图缓存帧:%s", path);
        frames().remove(path);
    }
    for (const auto& path : removeResourcesList[SPINE]) {
        log("移除SPINE缓存:%s", path);
        require<SpineCache>()->remove(path);
    }
    // Comes after the three caches have let go, as a texture that is still held by one of them is
    // in use.
    textures().removeUnused();
}

// Items are taken from the back, so each list is loaded in reverse. A skeleton's path has no
// extension, so its .json file is what is looked for.
std::optional<std::string> SceneLoad::takeLast(RESOURCES_TYPE kind) {
    auto& paths = addResourcesList[kind];
    if (paths.empty())
        return std::nullopt;
    auto path = std::move(paths.back());
    paths.pop_back();

    const auto file = kind == SPINE ? path + ".json" : path;
    if (!files().exists(file))
        fail("加载{}错误： {} 不存在文件 {}", kind == LOCAL ? "散图" : "合图", _change.newSceneName, file);
    return path;
}

// One item a call keeps the frames coming, so that the bar can move. The image chain starts in the
// call after the last skeleton, when both lists are found empty.
void SceneLoad::loadNext() {
    if (const auto atlas = takeLast(PLIST)) {
        plistCacheManager->add(*atlas);
        log("加载合图缓存帧:%s", *atlas);
        addPercent();
    } else if (const auto skeleton = takeLast(SPINE)) {
        require<SpineCache>()->load(*skeleton);
        log("加载SPINE缓存:%s", *skeleton);
        addPercent();
    } else {
        _loading.stop();
        loadNextImage();
    }
}

void SceneLoad::loadNextImage() {
    const auto image = takeLast(LOCAL);
    if (!image)
        return;
    // The path is copied into the callback, because the texture arrives after this method has
    // returned. Only then is the image counted and the next one started, so there is never more
    // than one on its way.
    const auto loaded = [this, path = *image](std::shared_ptr<Texture> texture) {
        if (!texture)
            fail("加载散图错误： {} 无法读取文件 {}", _change.newSceneName, path);
        frames().add(path, SpriteFrame::whole(std::move(texture)));
        log("添加散图缓存帧:%s", path);
        addPercent();
        loadNextImage();
    };
    run(sequence(nextFrame(), call([this, path = *image, loaded] { textures().loadAsync(path, weak(this), loaded); })));
}

// The full bar stays for a second. The manager is unlocked last, after the new scene has been
// opened.
void SceneLoad::LoadedHandle() {
    run(after(1s, [this] {
        removeSelfResources();
        sceneManager->_open(_change.agrs);
        closeCallback();
    }));
}

void SceneLoad::setPercent(int percent) {
    nodeLoadingNum->setText(fmt::format("{}%", percent));
    nodeLoadingBar->setPercent(static_cast<float>(percent));
}

void SceneLoad::setPercentMin(int count) {
    loadCount = count;
    updatePercent();
}

void SceneLoad::setPercentMax(int count) {
    loadMax = count;
    updatePercent();
}

void SceneLoad::addPercent(int count) {
    loadCount += count;
    updatePercent();
}

// The division is in whole numbers: 1 of 3 items shows 33%. With three paths the maximum is 4, and
// the bar goes through 25, 50 and 75 to 100.
void SceneLoad::updatePercent() {
    setPercent(loadCount * 100 / loadMax);
    if (loadCount < loadMax)
        return;
    // The counters are set back before LoadedHandle, so that a further update finds 0 of 1 and
    // does not finish the same change twice.
    loadCount = 0;
    loadMax = 1;
    LoadedHandle();
}

// Keeps the order of `a`, and any path that it holds twice. Each path is compared with the whole
// of `b`, so the time grows with the product of the two lengths.
SceneLoad::Paths SceneLoad::getComplement(const Paths& a, const Paths& b) {
    Paths rest;
    std::ranges::copy_if(a, std::back_inserter(rest),
                         [&](const auto& path) { return std::ranges::count(b, path) == 0; });
    return rest;
}

SceneLoad::Paths SceneLoad::getIntersection(const Paths& a, const Paths& b) {
    Paths common;
    for (const auto& path : a)
        common.insert(common.end(), std::ranges::count(b, path), path);
    return common;
}

} // namespace brenvale
