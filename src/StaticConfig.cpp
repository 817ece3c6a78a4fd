/*
 * Copies the build's two settings into `BuildOptions` and from there into globals, so changed
 * options must be in place before `StaticConfig` is constructed.
 */
#include "src/StaticConfig.h"

#include "BuildStamp.h"

namespace brenvale {

BuildOptions::BuildOptions() : versionFlag(BUILD_VERSION_FLAG), skipAutoUpdate(BUILD_SKIP_AUTO_UPDATE) {}

StaticConfig::StaticConfig() {
    const auto options = require<BuildOptions>();
    VERSION_FLAG.assign(options->versionFlag);
    GAME_SKIP_AUTO_UPDATE.assign(options->skipAutoUpdate);
}

} // namespace brenvale
