#include "engine/io/PendingFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace engine {

PendingFile::PendingFile(std::filesystem::path target)
    : _target(std::move(target)), _path(_target.string() + ".XXXXXX") {
    const int descriptor = mkstemp(_path.data());
    if (descriptor >= 0)
        _file.reset(fdopen(descriptor, "wb"));
    check(_file != nullptr);
}

PendingFile::~PendingFile() {
    if (_file)
        std::remove(_path.c_str());
}

std::error_code PendingFile::write(std::string_view bytes) {
    if (!_error)
        check(std::fwrite(bytes.data(), 1, bytes.size(), _file.get()) == bytes.size());
    return _error;
}

std::error_code PendingFile::commit() {
    if (_error)
        return _error;
    check(std::fflush(_file.get()) == 0 && fsync(fileno(_file.get())) == 0);
    check(std::fclose(_file.release()) == 0);
    if (!_error)
        std::filesystem::rename(_path, _target, _error);
    if (_error)
        std::remove(_path.c_str());
    return _error;
}

void PendingFile::check(bool succeeded) {
    if (!succeeded && !_error)
        _error = {errno, std::generic_category()};
}

} // namespace engine
