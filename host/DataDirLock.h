#pragma once

#include "engine/io/System.h"

#include <filesystem>

namespace host {

/// The data folder's mark, held open and locked for as long as the game runs, so that a second game on the same
/// folder is refused instead of writing over the first one's settings and downloads. The system drops the lock when
/// the process ends, however it ends.
///
/// The mark is a plain file of the game's own making: a link, a folder or any other kind of file in its place, or a
/// file that holds other words than the mark's, is refused, and nothing is written to it or through it.
class DataDirLock {
public:
    /// Makes the mark when it is missing. Another game that holds it is an Error of one line. The folder is judged
    /// writable only once the lock is held, so that another game starting at the same moment meets the lock and not
    /// the probe.
    explicit DataDirLock(const std::filesystem::path& mark);

private:
    engine::LockedFile _file;
};

} // namespace host
