#include "engine/io/System.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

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
    while (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

} // namespace

#ifdef _WIN32

namespace {

/// Windows has no call that makes a name up, so names are tried until one is free.
template <class Create>
auto createFresh(const fs::path& pattern, Create create) -> decltype(create(pattern)) {
    constexpr std::wstring_view letters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::minstd_rand pick(seed());
    std::wstring name = pattern.native();
    if (!name.ends_with(L"XXXXXX"))
        return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (auto place = name.end() - 6; place != name.end(); ++place)
            *place = letters[pick() % letters.size()];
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
        if (_wsopen_s(&descriptor, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYNO,
                      _S_IREAD | _S_IWRITE) != 0) {
            // The C library tells its errors in errno, which lastSystemError then reads.
            SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : ERROR_SUCCESS);
            return std::nullopt;
        }
        FreshFile fresh{Handle<std::FILE, std::fclose>(_fdopen(descriptor, "wb")), path};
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

std::error_code flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0)
        return {errno, std::generic_category()};
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))))
        return lastSystemError();
    return {};
}

std::error_code moveOver(const fs::path& from, const fs::path& to) {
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
    const bool removed =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RemoveDirectoryW(entry.c_str()) : DeleteFileW(entry.c_str());
    return removed ? std::error_code() : lastSystemError();
}

void writeText(std::FILE* output, std::string_view text) {
    std::fflush(output);
    // The C library hands a console its bytes one by one in the console's own code page, which garbles UTF-8.
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(output)));
    if (DWORD mode = 0; text.size() < INT_MAX && GetConsoleMode(console, &mode)) {
        const int size = static_cast<int>(text.size());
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
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

#else

std::optional<FreshFile> createFreshFile(const fs::path& pattern) {
    std::string path = pattern;
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0)
        return std::nullopt;
    FreshFile fresh{Handle<std::FILE, std::fclose>(fdopen(descriptor, "wb")), path};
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

std::error_code flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0)
        return lastSystemError();
    return {};
}

std::error_code moveOver(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

bool isLink(const fs::path& path) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(withoutTrailingSeparators(path), ignored));
}

std::error_code removeEntry(const fs::path& path) {
    // Neither unlink nor rmdir follows a link.
    std::error_code error;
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

} // namespace engine
