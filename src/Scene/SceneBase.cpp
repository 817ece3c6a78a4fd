/*
 * Sets up a scene in a fixed order and runs its queue of prompts. The prompt node comes first and
 * ctorCallback last, so a derived scene can already add prompts while it builds itself. Prompts
 * wait in _tipList, and a repeating action on _promptNode moves one per beat onto that node until
 * the queue is empty.
 */
#include "src/Scene/SceneBase.h"

#include "src/Manager/LayoutManager.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Log.h"

namespace brenvale {

namespace {

constexpr Duration promptBeat = 200ms;
constexpr Vec2 promptLift{0, 90};

void keyReleased(Key key) {
    // While the screen is locked, both keys are ignored.
    if (lockingScreen->isLock())
        return;
    if (key == Key::Back) {
        log("按下返回键!");
    } else if (key == Key::Menu) {
        log("按下菜单键!");
        layoutManager->closeAll();
    }
}

} // namespace

void SceneBase::ctor() {
    _promptNode = add(make<Node>(), LayoutDefinition::ZORDER_MAX);
    registrationKeyBackHandler();
    _addEventListener();
    ctorCallback();
}

ResourcesList SceneBase::getResourcesList() {
    return {{RESOURCES_TYPE::LOCAL, {}}, {RESOURCES_TYPE::PLIST, {}}, {RESOURCES_TYPE::SPINE, {}}};
}

ResourcesList SceneBase::menuResources() {
    auto resources = getResourcesList();
    resources[RESOURCES_TYPE::PLIST] = {"plist/test.plist"};
    return resources;
}

void SceneBase::adaptationResolution(Layout& widget) {
    LayoutBase::adaptationResolution(widget);
}

void SceneBase::registrationKeyBackHandler() {
    KeyBackListener = listen(KeyListener{keyReleased});
}

void SceneBase::addMessageTip(std::shared_ptr<Node> label) {
    _tipList.push_back(std::move(label));
    // The running beat will reach the new prompt by itself; a second action would double the pace.
    if (_promptNodeAction.isRunning())
        return;
    // The action waits a beat before its first turn, hence the direct call below. Two prompts
    // added at 0 ms appear at 0 and 200, and the turn at 400 finds the queue empty and stops.
    _promptNodeAction = _promptNode->run(repeatForever(after(promptBeat, [this] { showNextTip(); })));
    showNextTip();
}

void SceneBase::showNextTip() {
    if (_tipList.empty())
        return _promptNodeAction.stop();
    // The earlier prompts are lifted before the new one joins them, so that it stays at its own
    // place.
    for (const auto& shown : _promptNode->children())
        shown->run(moveBy(promptBeat, promptLift));
    _promptNode->add(std::move(_tipList.front()));
    _tipList.pop_front();
}

void SceneBase::replaceSceneHandle() {
    // The beat may still be running; its next turn finds no prompt and stops it.
    _promptNode->removeAllChildren();
    _tipList.clear();
}

void SceneBase::ctorCallback() {
    log("构造场景回调");
}

void SceneBase::openCallback(const Arguments&) {
    log("打开场景回调");
}

void SceneBase::closeCallback() {
    log("关闭场景回调");
}

void SceneBase::destroyCallback() {
    log("销毁场景回调");
}

} // namespace brenvale
