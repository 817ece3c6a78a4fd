#pragma once

#include "src/Layout/LayoutBase.h"

namespace brenvale {

/// A layout that hides nothing. Its origin is the screen's centre, and a tap beside it goes back.
class PopupBase : public LayoutBase {
public:
    using LayoutBase::LayoutBase;

    [[nodiscard]] static bool isLayout() { return false; }

    void removeMask() { _mask->removeFromParent(); }

protected:
    void ctor() override;
    void backgroundClickHandle() override;
};

} // namespace brenvale
