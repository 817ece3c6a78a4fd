#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void printLine(std::string_view line);
/// The engine's own warnings go to the console as other lines do, and nowhere else; they may come from any thread.
void warnLine(std::string_view line);
/// The report of a crash, which the console has already, goes to the one receiver that the game may set, unless that
/// is busy: the crash may have come while it was. It may come from any thread. It gives the file that the receiver
/// wrote it to, or nothing.
std::string recordCrash(std::string_view report) noexcept;
using CrashReceiver = std::function<std::string(std::string_view report)>;
void setCrashReceiver(CrashReceiver receiver);

template <class First, class... Rest>
std::string consoleText(const First& first, const Rest&... rest) {
    auto line = fmt::format("{}", first);
    ((line += fmt::format("\t{}", rest)), ...);
    return line;
}

/// Writes one line to the host's console, its values separated by tabs.
template <class First, class... Rest>
void print(const First& first, const Rest&... rest) {
    printLine(consoleText(first, rest...));
}

/// As `print`, for a warning of the engine's own.
template <class First, class... Rest>
void warn(const First& first, const Rest&... rest) {
    warnLine(consoleText(first, rest...));
}

} // namespace engine
