#include "engine/io/PendingFile.h"

#include "engine/io/System.h"

#include <cerrno>

namespace engine {

PendingFile::PendingFile(std::filesystem::path target) : _target(std::move(target)) {
    auto pattern = _target;
    if (auto fresh = createFreshFile(pattern += ".XXXXXX")) {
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
    if (std::fclose(_file.release()) != 0 && !_error)
        _error = lastSystemError();
    if (!_error)
        _error = moveOver(_path, _target);
    if (_error)
        drop();
    return _error;
}

void PendingFile::drop() {
    _file.reset();
    std::error_code ignored;
    std::filesystem::remove(_path, ignored);
}

} // namespace engine
