#pragma once

#include "engine/runtime/DataValue.h"
#include "src/Prelude.h"

namespace brenvale {

/// The keys of the player's settings.
namespace setting {
inline constexpr const char* soundMusic = "soundMusic";
inline constexpr const char* soundEffect = "soundEffect";
inline constexpr const char* uname = "uname";
inline constexpr const char* pwd = "pwd";
inline constexpr const char* step = "step";
inline constexpr const char* playerDevice = "playerDevice";
inline constexpr const char* versionFlag = "VERSION_FLAG";
inline constexpr const char* versionId = "VERSION_ID";
} // namespace setting

/// The settings' defaults. Loading it gives every missing key its default and leaves the stored ones alone.
struct UserDefault {
    static constexpr std::string_view moduleName = "Public.UserDefault";

    UserDefault();

    const DataValue::Table defaults;
};

/// Stores each truth value, number and text under its key, without flushing.
void initUserDefault(const DataValue::Table& values);
void resetUserDefault();

} // namespace brenvale
