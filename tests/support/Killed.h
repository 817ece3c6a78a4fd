#pragma once

#include <functional>

namespace support {

/// Runs the work in a child process that is killed, as the system kills a game whose player ends it: once the work is
/// done, or as soon as `isDue` holds in this process, whichever comes first. Answers whether `isDue` came first.
bool killWhile(
    const std::function<void()>& work, const std::function<bool()>& isDue = [] { return false; });

} // namespace support
