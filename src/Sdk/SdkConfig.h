#pragma once

#include <array>
#include <string_view>

/// The advertising account's settings. The identifiers are placeholders, which a deployment replaces.
namespace brenvale::SdkConfig::Google {

inline constexpr std::string_view AdMobAppId = "ca-app-pub-0000000000000000~0000000000";
/// The first is the default unit.
inline constexpr std::array<std::string_view, 1> rewardedVideos{"ca-app-pub-0000000000000000/0000000001"};

namespace banners {

inline constexpr std::array<std::string_view, 1> ids{"ca-app-pub-0000000000000000/0000000002"};

namespace sizes {
inline constexpr std::string_view banner = "BANNER";
inline constexpr std::string_view large_banner = "LARGE_BANNER";
inline constexpr std::string_view medium_rectangle = "MEDIUM_RECTANGLE";
inline constexpr std::string_view full_banner = "FULL_BANNER";
inline constexpr std::string_view leaderboard = "LEADERBOARD";
inline constexpr std::string_view smart_banner = "SMART_BANNER";
} // namespace sizes

namespace places {
inline constexpr std::string_view layout_bottom = "LAYOUT_BOTTOM";
inline constexpr std::string_view layout_top = "LAYOUT_TOP";
} // namespace places

} // namespace banners

} // namespace brenvale::SdkConfig::Google
