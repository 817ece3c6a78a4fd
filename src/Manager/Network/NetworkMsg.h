/*
 * Names the request paths, each with a leading slash because `httpSend` appends its path directly
 * to the server's address.
 */
#pragma once

#include <string_view>

namespace brenvale {

// The paths of the game server's requests.
inline constexpr std::string_view NETWORK_LOGIN = "/login";
inline constexpr std::string_view NETWORK_GETPLAYERINFO = "/qorv/user";
inline constexpr std::string_view NETWORK_BUYGOODS = "/qorv/item/buy";
inline constexpr std::string_view NETWORK_GET_SERVERTIME = "/time";
inline constexpr std::string_view NETWORK_RESULT = "/qorv/level/submit";
inline constexpr std::string_view NETWORK_ENTERLEVEL = "/qorv/level/start";
inline constexpr std::string_view NETWORK_REVIVE = "/qorv/resurgence";
inline constexpr std::string_view NETWORK_RANKING = "/qorv/ranking";
inline constexpr std::string_view NETWORK_USESKIN = "/qorv/useSkin";
// An alias: recovery data comes from the same request as the player's info, so changing that path
// changes this one too.
inline constexpr std::string_view NETWORK_GET_RECOVERY_DATA = NETWORK_GETPLAYERINFO;

} // namespace brenvale
