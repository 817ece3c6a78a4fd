/*
 * Runs the advertising calls on each platform and checks which of them reach the native side. The
 * phone records each call as text and gives the answers that a test sets, and useEverythingOn
 * returns what the game makes of them. Android sends every operation through JavaBridge, iOS only
 * those of the video, and desktops answer by themselves.
 */
#include "src/Sdk/Sdk.h"

#include "tests/support/GameTest.h"
#include "tests/support/Phone.h"

namespace brenvale {
namespace {

using testing::ElementsAre;

struct Advertising : GameTest {
    /// Starts the game, uses every operation once, and returns the answers to the two questions.
    std::pair<bool, bool> useEverythingOn(Platform platform) {
        setup.platform = platform;
        setup.nativeSide = phone;
        phone->calls.clear();
        launchGame();
        using namespace SdkConfig::Google;
        sdk->google.displayAdMobRewardedVideo();
        sdk->google.displayAdBanner("unit", banners::sizes::smart_banner, banners::places::layout_top);
        const bool ready = sdk->google.isReadyAdMobRewardedVideo();
        return {ready, sdk->google.isApiValid()};
    }

    const std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(Advertising, AndroidCallsTheBridgeWithExactSignatures) {
    // A missing value stands for a call that fails: the failure is printed once and the answer
    // becomes false.
    phone->answers = {{"isVideoLoaded", true}, {"isGoogleApiValid", std::nullopt}};
    EXPECT_EQ(useEverythingOn(Platform::Android), std::pair(true, false));
    EXPECT_EQ(timesPrinted("JavaBridge.isGoogleApiValid failed"), 1);
    // The signatures are in JNI form, where (I)V takes an int and returns nothing and ()Z returns
    // a boolean. A Java method is found only by its exact signature.
    EXPECT_THAT(phone->calls,
                ElementsAre("JavaBridge.enableAdTestDevice (Ljava/lang/String;)V false",
                            fmt::format("JavaBridge.perloadAdMobRewardedVideo (Ljava/lang/String;)V {}",
                                        SdkConfig::Google::rewardedVideos[0]),
                            "JavaBridge.displayAdMobRewardedVideo (I)V",
                            "JavaBridge.displayAdBanner (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"
                            " unit SMART_BANNER LAYOUT_TOP",
                            "JavaBridge.isVideoLoaded ()Z", "JavaBridge.isGoogleApiValid ()Z"));
    EXPECT_EQ((*getAdMobAppID)(), SdkConfig::Google::AdMobAppId);

    console.clear();
    // Of the five reports only the number gives a coin line; the others print nothing.
    for (const auto* text : {"loaded", "loadedFail", "started", "5", "closed"})
        phone->callback(text);
    EXPECT_THAT(console, ElementsAre("Get coin 5 by rewardedvideo"));
}

TEST_F(Advertising, IosHasOnlyTheVideoAndDesktopsNothing) {
    for (const auto platform : {Platform::iPhone, Platform::iPad}) {
        // No answer is set, so the video is not ready, while the API counts as valid without a
        // call.
        EXPECT_EQ(useEverythingOn(platform), std::pair(false, true));
        EXPECT_THAT(phone->calls, ElementsAre("ios.displayAdMobRewardedVideo", "ios.isReadyAdMobRewardedVideo"));
    }
    for (const auto platform : {Platform::Windows, Platform::Linux}) {
        EXPECT_EQ(useEverythingOn(platform), std::pair(true, true));
        EXPECT_THAT(phone->calls, testing::IsEmpty());
    }
}

} // namespace
} // namespace brenvale
