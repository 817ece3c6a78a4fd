#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace support {

/// Windows has no fork, by which the tests below run work in a process of its own and kill it.
#ifdef _WIN32
inline constexpr bool canKill = false;
#else
inline constexpr bool canKill = true;
#endif
inline constexpr std::string_view noKilling = "Windows cannot fork, which this test needs to kill a run half-way";

/// Runs the work in a child process that is killed, as the system kills a game whose player ends it: once the work is
/// done, or as soon as `isDue` holds in this process, whichever comes first. Answers whether `isDue` came first.
bool killWhile(
    const std::function<void()>& work, const std::function<bool()>& isDue = [] { return false; });

/// Ends this process at once, as a kill does.
[[noreturn]] void dieNow();

/// For the work of killWhile: the process ends at once, as a kill does, just before it renames anything onto
/// `target`. So a kill lands at one known point in the middle of a series of renames, such as the placing of an
/// unpacking's files, however busy the machine is.
void dieBeforeRenamingOnto(const std::filesystem::path& target);

} // namespace support
