/*
 * Gives one set of file operations two bodies, one on the Windows API and one on POSIX calls,
 * chosen when compiling. Failures travel as error codes or empty optionals, and lastSystemError
 * turns the system's last error into a code that is never zero, so it must be called before
 * another call overwrites that error. A locked file goes through open, inspection and lock in that
 * order, and the shared constructor and destructor at the end close its handle.
 */
#include "engine/io/System.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// "a/b/" names "a/b" itself, which a system would otherwise follow when it is a link.
fs::path withoutTrailingSeparators(fs::path path) {
    // "a/b/" has an empty last name and becomes "a/b". A bare root such as "/" has no relative
    // part, which ends the loop there.
    while (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

} // namespace

bool isFreshName(std::string_view name, std::string_view beginning) {
    // The letters that a fresh name is made of, on every system.
    const auto isFreshLetter = [](unsigned char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    };
    // The length is tested first, so that the substr below cannot start beyond the name's end. For
    // ".writable-", ten characters long, only names of sixteen can pass.
    return name.size() == beginning.size() + 6 && name.starts_with(beginning) &&
           std::ranges::all_of(name.substr(beginning.size()), isFreshLetter);
}

#ifdef _WIN32

namespace {

/// Windows has no call that makes a name up, so names are tried until one is free.
template <class Create>
auto createFresh(const fs::path& pattern, Create create) -> decltype(create(pattern)) {
    // These are the same 62 letters and digits that isFreshName accepts; the two must stay in
    // step, or leftovers would no longer be recognised.
    constexpr std::wstring_view letters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand pick(seed());
    std::wstring name = pattern.native();
    if (!name.ends_with(L"XXXXXX"))
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (auto place = name.end() - 6; place != name.end(); ++place)
            *place = letters[pick() % letters.size()];
        // The callback must return something empty on failure and leave the reason in
        // GetLastError. Only a name that is already taken leads to another attempt; any other
        // error would come back for each name, so it ends the search.
        if (auto made = create(fs::path(name));
            made || (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS))
            return made;
    }
    return {};
}

} // namespace

std::optional<FreshFile> createFreshFile(const fs::path& pattern) {
    return createFresh(pattern, [](const fs::path& path) -> std::optional<FreshFile> {
        int descriptor = -1;
        // _O_EXCL refuses a name that exists instead of opening that file, and _O_BINARY keeps
        // line ends as they are written.
        if (_wsopen_s(&descriptor, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYNO,
                      _S_IREAD | _S_IWRITE) != 0) {
            // The C library tells its errors in errno, which lastSystemError then reads.
            SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : ERROR_SUCCESS);
            return std::nullopt;
        }
        FreshFile fresh{Handle<std::FILE, std::fclose>(_fdopen(descriptor, "wb")), path};
        // The stream owns the descriptor only once _fdopen has succeeded; until then it must be
        // closed by hand.
        if (!fresh.file) {
            _close(descriptor);
            return std::nullopt;
        }
        return fresh;
    });
}

std::optional<fs::path> createFreshFolder(const fs::path& pattern) {
    return createFresh(pattern, [](const fs::path& path) -> std::optional<fs::path> {
        if (!CreateDirectoryW(path.c_str(), nullptr))
            return std::nullopt;
        return path;
    });
}

bool canCreateFilesIn(const fs::path& folder) {
    // The system removes the probe when its one handle closes, also when the process is ended.
    return createFresh(folder / (std::string(writableProbe) + "XXXXXX"),
                       [](const fs::path& path) -> std::optional<fs::path> {
                           // CREATE_NEW fails on a name that exists, so the deletion at closing
                           // can only hit a file made here.
                           const HANDLE probe =
                               CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
                           if (probe == INVALID_HANDLE_VALUE)
                               return std::nullopt;
                           CloseHandle(probe);
                           return path;
                       })
        .has_value();
}

LockedFile::Outcome LockedFile::take(const fs::path& path) {
    // With this flag a link is opened as itself, and a missing name is made a plain file.
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Saved before the attributes are asked for, since that call may replace the last error.
        _error = lastSystemError();
        // A folder is refused without the flag that opens folders.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
            return Outcome::NotAPlainFile;
        return Outcome::Failed;
    }
    // Stored before the checks, so that the constructor's letGo closes the file on each refusal
    // below.
    _handle = reinterpret_cast<std::intptr_t>(file);
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information)) {
        _error = lastSystemError();
        return Outcome::Failed;
    }
    constexpr DWORD noPlainFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    // More than one link means that the same content also bears another name elsewhere.
    if ((information.dwFileAttributes & noPlainFile) != 0 || information.nNumberOfLinks != 1)
        return Outcome::NotAPlainFile;
    // Zeroed, it starts the lock at offset 0, and the two MAXDWORD halves of the length stretch it
    // over the whole file.
    OVERLAPPED whole{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
        return Outcome::Locked;
    _error = lastSystemError();
    if (GetLastError() == ERROR_LOCK_VIOLATION)
        return Outcome::HeldElsewhere;
    return Outcome::Failed;
}

void LockedFile::letGo() {
    if (_handle != none)
        CloseHandle(reinterpret_cast<HANDLE>(_handle));
    // Reset, so that the destructor's call after a refused construction does not close the handle
    // again.
    _handle = none;
}

std::optional<std::string> LockedFile::read(std::size_t largest) const {
    const auto file = reinterpret_cast<HANDLE>(_handle);
    LARGE_INTEGER size{};
    if (_handle == none || !GetFileSizeEx(file, &size) || size.QuadPart < 0 ||
        static_cast<std::uint64_t>(size.QuadPart) > largest)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    // An offset of 0 reads from the start, wherever an earlier append left the file's position.
    OVERLAPPED start{};
    DWORD got = 0;
    if (!bytes.empty() &&
        (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, &start) || got != bytes.size()))
        return std::nullopt;
    return bytes;
}

std::error_code LockedFile::append(std::string_view bytes) const {
    const auto file = reinterpret_cast<HANDLE>(_handle);
    DWORD written = 0;
    if (_handle == none || bytes.size() > MAXDWORD || !SetFilePointerEx(file, {}, nullptr, FILE_END) ||
        !WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return lastSystemError();
    // WriteFile can succeed with fewer bytes than asked for, which is reported as a full disk.
    return written == bytes.size() ? std::error_code() : std::make_error_code(std::errc::no_space_on_device);
}

std::error_code flushToDisk(std::FILE* file) {
    // First the C library's buffer goes to the system, then the system's to the disk; the other
    // way round the last bytes would be missed. The errno is taken directly, as lastSystemError
    // prefers GetLastError, which fflush need not set.
    if (std::fflush(file) != 0)
        return {errno, std::generic_category()};
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))))
        return lastSystemError();
    return {};
}

std::error_code moveOver(const fs::path& from, const fs::path& to) {
    // Without a flag that allows copying, a move to another volume fails instead of becoming a
    // copy that could be cut short.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastSystemError();
    return {};
}

bool isLink(const fs::path& path) {
    const auto attributes = GetFileAttributesW(withoutTrailingSeparators(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::error_code removeEntry(const fs::path& path) {
    // A junction or a link to a folder is itself a folder, and removing it leaves what it leads to.
    const auto entry = withoutTrailingSeparators(path);
    const auto attributes = GetFileAttributesW(entry.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const auto error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {};
        return {static_cast<int>(error), std::system_category()};
    }
    // A link to a folder carries the directory attribute and needs RemoveDirectoryW, which also
    // refuses a folder that is not empty.
    const bool removed =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RemoveDirectoryW(entry.c_str()) : DeleteFileW(entry.c_str());
    return removed ? std::error_code() : lastSystemError();
}

void writeText(std::FILE* output, std::string_view text) {
    // WriteConsoleW goes past the C library's buffer, so text that still waits there must come out
    // first to keep the order.
    std::fflush(output);
    // The C library hands a console its bytes one by one in the console's own code page, which garbles UTF-8.
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(output)));
    // GetConsoleMode fails for a file or a pipe, which then gets the UTF-8 bytes unchanged below.
    // The length must fit the int that the conversion takes.
    if (DWORD mode = 0; text.size() < INT_MAX && GetConsoleMode(console, &mode)) {
        const int size = static_cast<int>(text.size());
        // The first call only counts the UTF-16 units, and the second fills them in: the two bytes
        // of "é" make one unit.
        std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
                          L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
        DWORD written = 0;
        WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), output);
    std::fflush(output);
}

std::error_code lastSystemError() {
    // The C library's calls set errno alone.
    if (const auto code = GetLastError())
        return {static_cast<int>(code), std::system_category()};
    // EIO stands in when neither source has an error, since a code of zero would read as success
    // to a caller such as PendingFile.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

#else

std::optional<FreshFile> createFreshFile(const fs::path& pattern) {
    // A copy, because mkstemp writes the chosen letters over the X's in place.
    std::string path = pattern;
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0)
        return std::nullopt;
    FreshFile fresh{Handle<std::FILE, std::fclose>(fdopen(descriptor, "wb")), path};
    // Without a stream nobody else would close the descriptor or remove the file that mkstemp has
    // already made.
    if (!fresh.file) {
        close(descriptor);
        std::remove(path.c_str());
        return std::nullopt;
    }
    return fresh;
}

std::optional<fs::path> createFreshFolder(const fs::path& pattern) {
    std::string path = pattern;
    if (!mkdtemp(path.data()))
        return std::nullopt;
    return path;
}

bool canCreateFilesIn(const fs::path& folder) {
    // A file without a name, where the file system can make one.
    if (const int probe = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); probe >= 0)
        return close(probe) == 0;
    // These two errors tell that the file system or the kernel does not know O_TMPFILE, so a named
    // probe is tried. Any other, such as EACCES, is already the answer.
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return false;
    auto probe = createFreshFile(folder / (std::string(writableProbe) + "XXXXXX"));
    if (!probe)
        return false;
    probe->file.reset();
    // A probe that cannot be removed again counts as a failure too.
    return std::remove(probe->path.c_str()) == 0;
}

LockedFile::Outcome LockedFile::take(const fs::path& path) {
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open from waiting on a
    // special file. O_CLOEXEC matters for the lock: a program started from here would otherwise
    // inherit the descriptor and could keep the lock after this process ends.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        _error = lastSystemError();
        // ELOOP is a link, EISDIR a folder, and ENXIO comes from a socket or a device without a
        // driver. The errno still holds, as lastSystemError only reads it.
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
            return Outcome::NotAPlainFile;
        return Outcome::Failed;
    }
    _handle = descriptor;
    struct stat status {};
    // Asks the descriptor and not the path, so the answer concerns the very file that gets locked,
    // even if the name has since been given to another.
    if (fstat(descriptor, &status) != 0) {
        _error = lastSystemError();
        return Outcome::Failed;
    }
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1)
        return Outcome::NotAPlainFile;
    // LOCK_NB returns at once with EWOULDBLOCK when the lock is held elsewhere, where flock would
    // otherwise wait.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return Outcome::Locked;
    _error = lastSystemError();
    if (errno == EWOULDBLOCK)
        return Outcome::HeldElsewhere;
    return Outcome::Failed;
}

void LockedFile::letGo() {
    if (_handle != none)
        close(static_cast<int>(_handle));
    _handle = none;
}

std::optional<std::string> LockedFile::read(std::size_t largest) const {
    // One byte more tells a file that is too long.
    std::string bytes(largest + 1, '\0');
    // Reads at offset 0 without moving the file's position. With a largest of 10 the buffer holds
    // 11 bytes: a count of 10 is returned whole, and 11 gives nothing.
    const auto got = _handle == none ? -1 : pread(static_cast<int>(_handle), bytes.data(), bytes.size(), 0);
    if (got < 0 || static_cast<std::size_t>(got) > largest)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

std::error_code LockedFile::append(std::string_view bytes) const {
    const auto descriptor = static_cast<int>(_handle);
    if (_handle == none || lseek(descriptor, 0, SEEK_END) < 0)
        return lastSystemError();
    // One write may take only a part: if 60 of 100 bytes go through, the next starts at byte 60
    // with the other 40. No bytes at all means no write and success.
    for (std::size_t done = 0; done < bytes.size();) {
        const auto written = write(descriptor, bytes.data() + done, bytes.size() - done);
        // Zero counts as a failure as well, or the loop could go on without progress.
        if (written <= 0)
            return lastSystemError();
        done += static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0)
        return lastSystemError();
    return {};
}

std::error_code moveOver(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // On POSIX a rename replaces the target in one step, so its name leads to the old or the new
    // file at each moment.
    fs::rename(from, to, error);
    return error;
}

bool isLink(const fs::path& path) {
    std::error_code ignored;
    // symlink_status looks at the entry itself, where status would report what the link leads to.
    return fs::is_symlink(fs::symlink_status(withoutTrailingSeparators(path), ignored));
}

std::error_code removeEntry(const fs::path& path) {
    // Neither unlink nor rmdir follows a link.
    std::error_code error;
    // For a missing path this returns false without an error, while a folder that still holds
    // something gives one.
    fs::remove(withoutTrailingSeparators(path), error);
    return error;
}

void writeText(std::FILE* output, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), output);
    std::fflush(output);
}

std::error_code lastSystemError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

#endif

// Relies on the order of the members: _handle and _error are declared before _outcome, so their
// initial values are set before take fills them. Declared after it, they would overwrite the open
// handle with none.
LockedFile::LockedFile(const fs::path& path) : _outcome(take(path)) {
    if (_outcome != Outcome::Locked)
        letGo();
}

LockedFile::~LockedFile() {
    // Closing the handle also gives up the lock.
    letGo();
}

} // namespace engine
