/*
 * Supplies what layouts have in common: the mask behind them, a back button, default callbacks
 * that only log, and the screen's measures. The measures come from the one Screen module, so the
 * static getters work without an object.
 */
#include "src/Layout/LayoutBase.h"

#include "engine/scene/Director.h"
#include "src/Manager/LayoutManager.h"
#include "src/Public/Log.h"
#include "src/Public/Utils.h"

namespace brenvale {

LayoutBase::Screen::Screen() : center(screenCenter()), visibleSize(engine::visibleSize()) {}

float LayoutBase::getIgnoreHeight() {
    return require<Screen>()->ignoreHeight;
}

Vec2 LayoutBase::getCenterPos() {
    return require<Screen>()->center;
}

void LayoutBase::adaptationResolution(Layout& widget) {
    widget.fitTo(require<Screen>()->visibleSize);
}

void LayoutBase::registrationButtonBack(Widget& widget) {
    utils->registeredClickEvent(widget, [] { layoutManager->back(); });
}

// The mask is added before ctorCallback adds the widgets, so that it lies beneath them. An
// override has to call both, in this order.
void LayoutBase::ctor() {
    createMask();
    ctorCallback();
}

void LayoutBase::createMask(Vec2 center) {
    // Black at alpha 128 of 255, so about half of the scene's light comes through.
    _mask = add(make<Panel>(visibleSize(), Color{0, 0, 0, 128}));
    // With the anchor in its middle, the mask is centred on the given position.
    _mask->setAnchor({0.5f, 0.5f});
    _mask->setPosition(center);
    _mask->listen(TouchListener{.swallows = true, .began = [this](const Touch& touch) {
                                    // A touch beside the mask is not claimed. One on it calls
                                    // backgroundClickHandle as the touch begins, not when it is
                                    // released.
                                    if (!_mask->isAt(touch.position))
                                        return false;
                                    backgroundClickHandle();
                                    return true;
                                }});
}

void LayoutBase::ctorCallback() {
    log("构造layout:%s回调", name());
}

void LayoutBase::openCallback(const Arguments&) {
    log("+0:%s回调", name());
}

void LayoutBase::closeCallback() {
    log("关闭layout:%s回调", name());
}

void LayoutBase::destroyCallback() {
    log("销毁layout:%s回调", name());
}

void LayoutBase::backgroundClickHandle() {
    print("点击背景处理！");
}

} // namespace brenvale
