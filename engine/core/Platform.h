#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class Platform { Windows, Linux, Android, iPhone, iPad };

/// What a phone or a desktop offers beyond the engine. The base class offers nothing: every call fails.
class NativeSide {
public:
    /// Travels as an integer handle, through which the native side later calls it on the main thread.
    using Callback = std::function<void(const std::string&)>;
    using Argument = std::variant<std::string, Callback>;

    virtual ~NativeSide() = default;

    /// Calls a static method of the Android host. Answers nothing when the call failed, and false for a void method.
    virtual std::optional<bool> callStatic(std::string_view /*className*/, std::string_view /*method*/,
                                           const std::vector<Argument>& /*arguments*/, std::string_view /*signature*/) {
        return std::nullopt;
    }
    /// Calls a method of one of the iOS host's global objects, and answers likewise.
    virtual std::optional<bool> callObject(std::string_view /*object*/, std::string_view /*method*/) {
        return std::nullopt;
    }
    /// Opens a web address in the system's browser.
    virtual bool openUrl(const std::string& /*url*/) { return false; }
    /// Hears that the game has failed to start: the error's first line, the log file that tells more if one was
    /// written, and whether the next start removes the downloaded content. A Windows desktop, where nothing of the
    /// error is drawn, then ends the game and says so; elsewhere the error stands over the scene and the game goes on.
    virtual void failedToStart(const std::string& /*error*/, const std::string& /*logFile*/,
                               bool /*removesDownloads*/) {}
};

[[nodiscard]] Platform platform();
[[nodiscard]] NativeSide& nativeSide();

} // namespace engine
