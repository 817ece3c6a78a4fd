/*
 * Opens and closes layouts by name: the records in `config` hold each one's class, object and
 * options, and `history` holds the order. `open` asks the gate, then `_open` creates the object if
 * there is none and attaches it to the running scene. `back` takes the name off the stack before
 * `close` runs the hooks. A layout counts as open while its object has a parent. Atlases are added
 * when the object is created and given back when it is destroyed.
 */
#include "src/Manager/LayoutManager.h"

#include "engine/core/Memory.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "src/Config/RequireConfig.h"
#include "src/Manager/FunctionManager.h"
#include "src/Manager/PlistCacheManager.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/EventDefinition.h"
#include "src/Public/Log.h"
#include "src/Public/Utils.h"

#include <algorithm>
#include <utility>

namespace brenvale {

bool LayoutManager::open(std::string_view name, const Arguments& arguments) {
    if (name.empty())
        fail("打开什么界面？");
    if (const auto admission = canOpen(name); !admission.granted) {
        utils->prompt(admission.refusal);
        return false;
    }
    _open(name, arguments);
    return true;
}

LayoutManager::Admission LayoutManager::canOpen(std::string_view name) const {
    const auto feature = getInfo(name).functionId;
    // A layout without a `functionId` passes before `functionManager` is touched, so a build that
    // gates nothing need not publish one.
    if (!feature || functionManager->isOpen(*feature).value_or(false))
        return {};
    return {.granted = false, .refusal = utils->numberedText(cfgFunctionType->at(*feature).tips)};
}

void LayoutManager::_open(std::string_view name, const Arguments& arguments) {
    if (!getObj(name))
        createObj(name);
    openHandl(name, arguments);
}

void LayoutManager::createObj(std::string_view name) {
    auto& record = getInfo(name);
    if (record.obj)
        fail("有对象了，还想找一个？");
    // The atlases go in before the object is built, so its construction can already use their
    // frames.
    addResources(name);
    record.obj = record.class_.create();
}

void LayoutManager::openHandl(std::string_view name, const Arguments& arguments) {
    const auto layout = getObj(name);
    if (!layout)
        fail("打开哪个界面？");
    const auto scene = sceneManager->getRunningScene();
    if (!scene)
        fail("场景都没有，打开个毛线！");
    // A closed `forever` layout still has its object but no parent, so it goes on; one that is
    // shown would enter `history` twice.
    if (layout->parent())
        return;

    scene->add(layout, getInfo(name).zorder.value_or(LayoutDefinition::ZORDER_UI));
    // On the stack before `openCallback`, so a layout opened from that callback lands above this
    // one.
    history.emplace_back(name);
    openFrontHandle(name);
    layout->openCallback(arguments);
    openLaterHandle(name);
    updateLayoutVisible();
}

void LayoutManager::back() {
    const auto top = getTopName();
    if (!top) {
        utils->messageBox2("确定要退出游戏吗?", [](PopupResult answer) {
            if (answer == POPUP_SELECT_EVENT_TYPE_YES)
                director().end();
        });
        return;
    }
    // Popped before `close`, so a hook that calls `back` takes the next layout and not this one
    // again. `top` is a copy and outlives the pop.
    history.pop_back();
    log("移除界面：%s", *top);
    close(*top);
}

void LayoutManager::closeAll() {
    // A hook may close layouts too, and running out of them must not raise the question whether to quit.
    for (auto count = history.size(); count > 0 && !history.empty(); --count)
        back();
}

// With A, B, C on the stack and A wanted, C and then B are closed; A stays as it is, and
// `arguments` go unused. A name that is not there empties the stack first.
void LayoutManager::backTo(std::string_view name, const Arguments& arguments) {
    while (!history.empty()) {
        if (history.back() == name)
            return;
        back();
    }
    open(name, arguments);
}

void LayoutManager::carryOver(Scene& scene) const {
    for (const auto& name : history)
        if (const auto layout = getObj(name); layout && layout->parent() != &scene) {
            layout->detach();
            scene.add(layout);
        }
}

void LayoutManager::close(std::string_view name) {
    if (!isOpen(name))
        return log("关闭不存在的界面！ name = %s", name);

    // A hook may restart the game, which empties the record.
    auto& record = getInfo(name);
    auto layout = record.obj;
    closeFrontHandle(name);
    layout->closeCallback();
    closeLaterHandle(name);
    updateLayoutVisible();

    // A `forever` layout keeps its object and its atlases, so the next `open` skips `createObj`.
    if (record.forever) {
        layout->detach();
    } else {
        layout->destroyCallback();
        layout->removeFromParent();
        record.obj.reset();
        // Both references go before the atlases, so a layout that nobody else holds is destroyed
        // while its frames are still loaded.
        layout.reset();
        removeResources(name);
    }

    textures().removeUnused();
    print(textures().describe());
    print(fmt::format("memory in use: {:.2f} MB", heapInUse() / (1024.0 * 1024.0)));
}

void LayoutManager::addResources(std::string_view name) const {
    const auto atlases = getClass(name).getResourcesList();
    // Checks the whole list before adding from it, so a missing file leaves no counts behind that
    // nobody would take back.
    for (const auto& path : atlases)
        if (!files().exists(path))
            fail("加载界面 {} 错误：不存在文件 {}", name, path);
    for (const auto& path : atlases) {
        log("界面 %s 加载资源：%s", name, path);
        plistCacheManager->add(path);
    }
}

void LayoutManager::removeResources(std::string_view name) const {
    for (const auto& path : getClass(name).getResourcesList()) {
        log("移除合图缓存帧:%s", path);
        plistCacheManager->remove(path);
    }
}

void LayoutManager::updateLayoutVisible() const {
    bool isTopmost = true;
    // Walks from the top down, and `exchange` yields true just once. With layout A, layout B and
    // popup C stacked in that order, C is skipped, B is shown and A is hidden.
    for (auto name = history.rbegin(); name != history.rend(); ++name)
        if (const auto layout = getObj(*name); layout && getClass(*name).isLayout())
            layout->setVisible(std::exchange(isTopmost, false));
}

void LayoutManager::checkMainViewVisible() const {
    const auto lowest = std::ranges::find_if(history, [this](const auto& name) { return getClass(name).isLayout(); });
    events().dispatch(EVENT_MAIN_SCENE_VISIBLE,
                      lowest == history.end() ? MainSceneVisible{} : MainSceneVisible{.is = false, .name = *lowest});
}

void LayoutManager::openFrontHandle(std::string_view name) const {
    print("打开界面之前处理", name);
}

void LayoutManager::openLaterHandle(std::string_view name) const {
    print("打开界面之后处理", name);
    checkMainViewVisible();
}

void LayoutManager::closeFrontHandle(std::string_view name) const {
    print("关闭界面之前处理", name);
    // `back` has popped the name already, so the event describes the stack without this layout,
    // although it is still attached.
    checkMainViewVisible();
}

void LayoutManager::closeLaterHandle(std::string_view name) const {
    print("关闭界面之后处理", name);
}

bool LayoutManager::isOpen(std::string_view name) const {
    const auto layout = getObj(name);
    return layout && layout->parent();
}

std::optional<std::string> LayoutManager::getTopName() const {
    if (history.empty())
        return std::nullopt;
    return history.back();
}

LayoutRecord& LayoutManager::getInfo(std::string_view name) const {
    if (name.empty())
        fail("界面名字？");
    const auto record = config->interfaceInfo.find(name);
    if (record == config->interfaceInfo.end())
        fail("界面数据不存在{}", name);
    return record->second;
}

std::vector<std::string> LayoutManager::getPreloadingInfoResourcesList() const {
    std::vector<std::string> atlases;
    for (const auto& [name, record] : config->interfaceInfo)
        if (record.forever && record.precreate)
            std::ranges::copy(record.class_.getResourcesList(), std::back_inserter(atlases));
    return atlases;
}

} // namespace brenvale
