/*
 * Centres a popup and its mask on the screen, and goes back on a background tap.
 */
#include "src/Layout/PopupBase.h"

#include "src/Manager/LayoutManager.h"

namespace brenvale {

void PopupBase::ctor() {
    // The position is relative to the popup, not to the screen: an ignored height of 40 puts the
    // mask at y = -20.
    createMask({0, -getIgnoreHeight() / 2});
    setPosition(getCenterPos());
    ctorCallback();
}

void PopupBase::backgroundClickHandle() {
    layoutManager->back();
}

} // namespace brenvale
