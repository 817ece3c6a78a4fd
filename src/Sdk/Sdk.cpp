/*
 * Passes advertising requests on to the platform: to static methods of one Java class on Android,
 * and to methods of an object named "ios" on iOS. An absent answer from either counts as false.
 * Constructing the `Sdk` also publishes the function that hands out the application's identifier.
 */
#include "src/Sdk/Sdk.h"

namespace brenvale {

namespace {

constexpr std::string_view bridgeClass = "com/brenvale/app/JavaBridge";

// The signature is in JNI notation and must fit both the arguments and the Java method: "(I)V"
// takes an int and returns nothing, "()Z" returns a boolean. Only the questions use the result;
// the actions ignore it.
bool callJava(std::string_view method, std::string_view signature,
              const std::vector<NativeSide::Argument>& arguments = {}) {
    const auto answer = nativeSide().callStatic(bridgeClass, method, arguments, signature);
    if (!answer)
        print(fmt::format("callStatic {}.{} failed", bridgeClass, method));
    return answer.value_or(false);
}

bool callIos(std::string_view method) {
    return nativeSide().callObject("ios", method).value_or(false);
}

void printReward(const std::string& text) {
    // The four state words are no reward and stay silent; a text such as "10" prints "Get coin 10
    // by rewardedvideo".
    if (text != "loaded" && text != "loadedFail" && text != "closed" && text != "started")
        print("Get coin " + text + " by rewardedvideo");
}

} // namespace

Sdk::Sdk() {
    getAdMobAppID.publish(std::function([] { return SdkConfig::Google::AdMobAppId; }));
}

void Sdk::Google::perloadAdMobRewardedVideo(std::string_view unit) const {
    if (_isAndroid)
        callJava("perloadAdMobRewardedVideo", "(Ljava/lang/String;)V", {std::string(unit)});
}

void Sdk::Google::displayAdMobRewardedVideo(NativeSide::Callback callback) const {
    // Without a callback, `printReward` takes its place, so there is always one to hand over.
    if (_isAndroid)
        callJava("displayAdMobRewardedVideo", "(I)V", {callback ? std::move(callback) : printReward});
    else if (_isIos)
        callIos("displayAdMobRewardedVideo");
}

void Sdk::Google::displayAdBanner(std::string_view unit, std::string_view size, std::string_view place) const {
    if (_isAndroid)
        callJava("displayAdBanner", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {std::string(unit), std::string(size), std::string(place)});
}

void Sdk::Google::enableAdTestDevice(bool enabled) const {
    // The signature asks for a string, so the flag travels as a word.
    if (_isAndroid)
        callJava("enableAdTestDevice", "(Ljava/lang/String;)V", {std::string(enabled ? "true" : "false")});
}

bool Sdk::Google::isReadyAdMobRewardedVideo() const {
    if (_isAndroid)
        return callJava("isVideoLoaded", "()Z");
    // Off iOS the first half is already true, and no call is made.
    return !_isIos || callIos("isReadyAdMobRewardedVideo");
}

bool Sdk::Google::isApiValid() const {
    return !_isAndroid || callJava("isGoogleApiValid", "()Z");
}

} // namespace brenvale
