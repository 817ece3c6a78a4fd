#pragma once

#include "src/Prelude.h"
#include "src/Public/Json.h"

namespace brenvale::Data {

/// The server's clock, kept as its distance from the device's. It outlasts a soft restart.
class ServerTime {
public:
    static constexpr std::string_view moduleName = "Data.ServerTime";

    static void rqServerTime();
    void timeHandle(const Json& value);

    /// The device's time until the server has told its own.
    [[nodiscard]] std::chrono::sys_seconds getServerTime() const { return wallClock() - timeInterval; }

private:
    static void rqRet(std::string_view result);

    std::chrono::seconds timeInterval{};
};

} // namespace brenvale::Data
