#pragma once

#include "src/Prelude.h"

#include <string>

namespace brenvale {

inline constexpr Global<std::string> GAME_LOGIN_SERVER_PORT{"GAME_LOGIN_SERVER_PORT"};
inline constexpr Global<std::string> GAME_RESOURCES_SERVER_PORT{"GAME_RESOURCES_SERVER_PORT"};
inline constexpr Global<std::string> GAME_VERSION_FILE_PORT{"GAME_VERSION_FILE_PORT"};
inline constexpr Global<std::string> GAME_SERVER_PORT_WEBSOCKET{"GAME_SERVER_PORT_WEBSOCKET"};
/// What the download test scene fetches.
inline constexpr Global<std::string> TEST_TEXT_URL{"TEST_TEXT_URL"};
inline constexpr Global<std::string> TEST_FILE_URL{"TEST_FILE_URL"};

/// Publishes the server addresses that the data module Config.lua holds.
struct Config {
    static constexpr std::string_view moduleName = "Config";

    Config();

    /// Again after the install check has removed what an earlier build left, whose Config.lua was read before.
    static void readAddresses();
};

} // namespace brenvale
