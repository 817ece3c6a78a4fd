/*
 * Blocks input by laying one reused node over the running scene while the count of locks is above
 * zero. The constructor builds that node once; lock() attaches it and unLock() takes it off at the
 * last release.
 */
#include "src/Public/LockingScreen.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "src/Layout/LayoutDefinition.h"
#include "src/Manager/SceneManager.h"

namespace brenvale {

LockingScreen::LockingScreen() {
    _mask->setZ(LayoutDefinition::ZORDER_MAX);
    createBackground();
    createAnimation();
}

void LockingScreen::createBackground() {
    const auto veil = _mask->add(make<Panel>(visibleSize(), Color{0, 0, 0, 128}));
    veil->listen(TouchListener{.swallows = true, .began = [](const Touch&) { return true; }});
}

void LockingScreen::createAnimation() {
    _spinner = _mask->add(make<Sprite>("image/zjh.png"));
    _spinner->setPosition(screenCenter());
}

void LockingScreen::lock() {
    ++_count;
    const auto scene = sceneManager->getRunningScene();
    // Nested locks stop here, having only raised the count.
    if (_mask->parent() || !scene)
        return;
    // The turning lasts from lock to lock, unless a scene ended with the layer in it.
    if (!_spin.isRunning())
        _spin = _spinner->run(repeatForever(rotateBy(600ms, 360)));
    _mask->setOpacity(0);
    _mask->run(after(1s, [mask = _mask.get()] { mask->setOpacity(255); }));
    scene->add(_mask);
}

void LockingScreen::unLock() {
    // Held at zero, since a surplus unLock() would otherwise cancel out the next lock().
    _count = std::max(_count - 1, 0);
    if (_count > 0)
        return;
    _mask->detach();
    // Drops a reveal still pending, which could otherwise show the next lock's veil too early.
    _mask->stopAllActions();
}

void LockingScreen::remove() {
    _count = 0;
    unLock();
}

} // namespace brenvale
