/*
 * Registers the layouts under the names by which they are opened.
 */
#include "src/Layout/LayoutDefinition.h"

#include "src/Layout/PopupMsg/PopupMsg.h"
#include "src/Layout/PopupTest.h"

namespace brenvale {

// The three message boxes are kept from open to open, so openCallback, not the constructor, has to
// reset their state.
LayoutDefinition::LayoutDefinition()
    : interfaceInfo{
          {"PopupTest", {.class_ = layoutClass<PopupTest>}},
          {"PopupMsg1", {.class_ = layoutClass<PopupMsg1>, .forever = true}},
          {"PopupMsg2", {.class_ = layoutClass<PopupMsg2>, .forever = true}},
          {"PopupMsg3", {.class_ = layoutClass<PopupMsg3>, .forever = true}},
      } {}

} // namespace brenvale
