#pragma once

#include <cstdint>
#include <filesystem>

namespace host {

/// The data folder's mark, held open and locked for as long as the game runs, so that a second game on the same
/// folder is refused instead of writing over the first one's settings and downloads. The system drops the lock when
/// the process ends, however it ends.
class DataDirLock {
public:
    /// Makes the mark when it is missing. Another game that holds it is an Error of one line.
    explicit DataDirLock(const std::filesystem::path& mark);
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    static constexpr std::intptr_t none = -1;

    /// A descriptor, or on Windows a handle.
    std::intptr_t _handle = none;
};

} // namespace host
