/*
 * Sets the tap radius by platform and requires the player's record before init runs.
 */
#include "src/Public/Utils.h"

#include "engine/core/Platform.h"
#include "src/Data/PlayerInfo.h"

namespace brenvale {

Utils::Utils() : _tapRadius(platform() == Platform::iPhone || platform() == Platform::iPad ? 24 : 16) {
    require<Data::PlayerInfo>();
    init();
}

} // namespace brenvale
