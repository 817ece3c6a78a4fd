#include "host/DataDirLock.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <string_view>

namespace host {

namespace {

constexpr std::string_view explanation = "Brenvale keeps its settings and downloads in this folder.\n";

enum class Lock { Taken, HeldElsewhere, Failed };

#ifdef _WIN32

Lock openLocked(const std::filesystem::path& path, std::intptr_t& handle) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Lock::Failed;
    handle = reinterpret_cast<std::intptr_t>(file);
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
        return Lock::Taken;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Lock::HeldElsewhere : Lock::Failed;
}

bool explainOnce(std::intptr_t handle) {
    const auto file = reinterpret_cast<HANDLE>(handle);
    LARGE_INTEGER size{};
    DWORD written = 0;
    return GetFileSizeEx(file, &size) &&
           (size.QuadPart > 0 || (SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
                                  WriteFile(file, explanation.data(), DWORD(explanation.size()), &written, nullptr) &&
                                  written == explanation.size()));
}

void closeFile(std::intptr_t handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

#else

Lock openLocked(const std::filesystem::path& path, std::intptr_t& handle) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return Lock::Failed;
    handle = descriptor;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Failed;
}

bool explainOnce(std::intptr_t handle) {
    const auto descriptor = static_cast<int>(handle);
    const auto size = lseek(descriptor, 0, SEEK_END);
    return size > 0 || (size == 0 && write(descriptor, explanation.data(), explanation.size()) ==
                                         static_cast<ssize_t>(explanation.size()));
}

void closeFile(std::intptr_t handle) {
    close(static_cast<int>(handle));
}

#endif

} // namespace

DataDirLock::DataDirLock(const std::filesystem::path& mark) {
    const auto lock = openLocked(mark, _handle);
    if (lock == Lock::Taken && explainOnce(_handle))
        return;
    const auto reason = engine::lastSystemError().message();
    if (_handle != none)
        closeFile(_handle);
    const auto folder = engine::textOf(mark.parent_path());
    if (lock == Lock::HeldElsewhere)
        engine::fail("another game is running on the data folder {}", folder);
    engine::fail("the data folder {} cannot be written: {}", folder, reason);
}

DataDirLock::~DataDirLock() {
    closeFile(_handle);
}

} // namespace host
