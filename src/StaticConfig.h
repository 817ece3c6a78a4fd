#pragma once

#include "src/Prelude.h"

#include <string>

namespace brenvale {

// The build settings. They tell channels and builds apart, and no content package changes them.

/// How much the start-up tells the console, from 0 to 2.
inline constexpr int DEBUG = 2;
inline constexpr bool CC_USE_FRAMEWORK = true;
inline constexpr bool CC_SHOW_FPS = false;
inline constexpr bool CC_DISABLE_GLOBAL = true;

struct DesignResolution {
    float width;
    float height;
    /// The one policy for every screen, 4:3 tablets included.
    std::string_view autoscale;
};
inline constexpr DesignResolution CC_DESIGN_RESOLUTION{1280, 720, "FIXED_WIDTH"};

inline constexpr const char* CHANNEL_URL = "https://channel.example/brenvale";
inline constexpr int CHANNEL_NO = -1;
/// The content version that this build ships.
inline constexpr std::string_view VERSION_ID = "1.0";
inline constexpr bool GAME_SKIP_GUIDE = false;
inline constexpr bool GAME_JUMP_COMBAT = false;

/// The build stamp, by which the install check knows a new install.
inline constexpr Global<std::string> VERSION_FLAG{"VERSION_FLAG"};
inline constexpr Global<bool> GAME_SKIP_AUTO_UPDATE{"GAME_SKIP_AUTO_UPDATE"};

/// The two settings that each build chooses (the stamp at build time, the update check when configured), and start
/// with those values.
struct BuildOptions {
    static constexpr std::string_view moduleName = "BuildOptions";

    BuildOptions();

    std::string versionFlag;
    bool skipAutoUpdate;
};

struct StaticConfig {
    static constexpr std::string_view moduleName = "StaticConfig";

    StaticConfig();
};

} // namespace brenvale
