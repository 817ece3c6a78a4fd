#include "src/Wiring.h"

#include "src/Config/RequireConfig.h"
#include "src/Guide/GuideManager.h"
#include "src/Layout/LayoutBase.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/Network/NetworkDefinition.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/PlistCacheManager.h"
#include "src/Manager/SceneManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Message/BroadCastCenter.h"
#include "src/Public/Animation.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/ShaderCustom.h"
#include "src/Public/TimerManager.h"
#include "src/Public/UserDefault.h"
#include "src/Public/Utils.h"
#include "src/Sdk/Sdk.h"
#include "src/network/pb/register.h"

namespace brenvale {

namespace {

template <class Module>
void wire(const Global<Module>& name) {
    name.publish(require<Module>());
}

} // namespace

// The scene registry needs the tables and the shader sources, since the battle regroups the one and compiles the
// other. The sound manager needs the settings' defaults. Classes, functions and constants need no step.
Wiring::Wiring() {
    require<RequireConfig>();
    require<LayoutBase::Screen>();
    wire(timer);
    wire(sdk);
    wire(broadCastCenter);
    wire(guideManager);
    require<ShaderCustom>();
    wire(animation);
    require<Register>();
    require<UserDefault>();
    wire(utils);
    wire(layoutManager);
    wire(sceneManager);
    wire(soundManager);
    wire(networkManager);
    require<NetworkDefinition>();
    wire(plistCacheManager);
    wire(lockingScreen);
}

} // namespace brenvale
