#pragma once

#include "engine/core/Platform.h"
#include "src/Prelude.h"
#include "src/Sdk/SdkConfig.h"

namespace brenvale {

/// The bridge to the phone's advertising side. Android has all of it and iOS the rewarded video; where a platform has
/// nothing, an action does nothing and a question answers true.
struct Sdk {
    static constexpr std::string_view moduleName = "Sdk.Sdk";

    class Google {
    public:
        void perloadAdMobRewardedVideo(std::string_view unit = SdkConfig::Google::rewardedVideos.front()) const;
        /// Android tells the callback "loaded", "loadedFail", "started" and "closed"; any other text is the reward.
        void displayAdMobRewardedVideo(NativeSide::Callback callback = {}) const;
        void displayAdBanner(std::string_view unit, std::string_view size, std::string_view place) const;
        void enableAdTestDevice(bool enabled) const;
        [[nodiscard]] bool isReadyAdMobRewardedVideo() const;
        /// Whether the phone has the ad services at all.
        [[nodiscard]] bool isApiValid() const;

    private:
        bool _isAndroid = platform() == Platform::Android;
        bool _isIos = platform() == Platform::iPhone || platform() == Platform::iPad;
    };

    Sdk();

    Google google;
};

inline constexpr Global<Sdk> sdk{"Sdk"};
/// The Android side calls this to learn the application's identifier.
inline constexpr Global<std::function<std::string_view()>> getAdMobAppID{"getAdMobAppID"};

} // namespace brenvale
