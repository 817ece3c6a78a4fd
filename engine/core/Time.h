#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

/// Game time is whole nanoseconds, so that sums are exact.
using Duration = std::chrono::nanoseconds;

[[nodiscard]] constexpr float toSeconds(Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

[[nodiscard]] constexpr Duration fromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// The host's wall clock.
[[nodiscard]] std::chrono::sys_seconds wallClock();

} // namespace engine
