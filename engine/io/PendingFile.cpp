/*
 * Writes bytes to a uniquely named file in the target's own folder, flushes it to disk and renames
 * it over the target. The handle doubles as the state: while it is held, the destructor throws the
 * pending file away, and commit gives it up. What a killed run left is found by the form of its
 * name.
 */
#include "engine/io/PendingFile.h"

#include "engine/core/Console.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"

#include <cerrno>
#include <string_view>
#include <vector>

namespace engine {

PendingFile::PendingFile(std::filesystem::path target) : _target(std::move(target)) {
    auto pattern = _target;
    if (auto fresh = createFreshFile(pattern += std::string(mark) + "XXXXXX")) {
        _file = std::move(fresh->file);
        _path = std::move(fresh->path);
    } else {
        _error = lastSystemError();
    }
}

PendingFile::~PendingFile() {
    if (_file)
        drop();
}

std::error_code PendingFile::write(std::string_view bytes) {
    if (!_error && std::fwrite(bytes.data(), 1, bytes.size(), _file.get()) != bytes.size())
        _error = lastSystemError();
    return _error;
}

std::error_code PendingFile::commit() {
    if (_error)
        return _error;
    _error = flushToDisk(_file.get());
    // Released, so that the handle cannot close the stream again, and closed before the move,
    // since Windows does not rename a file that is open this way.
    if (std::fclose(_file.release()) != 0 && !_error)
        _error = lastSystemError();
    if (!_error)
        _error = moveOver(_path, _target);
    if (_error)
        drop();
    return _error;
}

bool PendingFile::isPendingName(std::string_view name, std::string_view target) {
    return !target.empty() && name.starts_with(target) && isFreshName(name.substr(target.size()), mark);
}

void PendingFile::removeAbandoned(const std::filesystem::path& folder,
                                  const std::function<bool(std::string_view target)>& isWrittenThere) {
    std::error_code error;
    std::vector<std::filesystem::path> abandoned;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto name = textOf(entry.path().filename());
        // The last mark counts, as a target's own name may hold one too.
        const auto at = name.rfind(mark);
        if (at == name.npos || isLink(entry.path()) || !std::filesystem::is_regular_file(entry.symlink_status(error)))
            continue;
        const std::string_view target = std::string_view(name).substr(0, at);
        if (isPendingName(name, target) && (!isWrittenThere || isWrittenThere(target)))
            abandoned.push_back(entry.path());
    }
    // Removed only after the walk, since it is unspecified whether an iterator sees changes to its
    // folder.
    for (const auto& file : abandoned)
        if (const auto failure = removeEntry(file))
            warn(fmt::format("cannot remove {}: {}", textOf(file), failure.message()));
}

void PendingFile::drop() {
    _file.reset();
    std::error_code ignored;
    std::filesystem::remove(_path, ignored);
}

} // namespace engine
