#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// The few file operations that each system spells its own way. Errors are those of the system.

/// A file of a new name that is open for writing: the last six letters of the pattern, "XXXXXX", are replaced.
struct FreshFile {
    Handle<std::FILE, std::fclose> file;
    std::filesystem::path path;
};
[[nodiscard]] std::optional<FreshFile> createFreshFile(const std::filesystem::path& pattern);

/// A folder of a new name, likewise.
[[nodiscard]] std::optional<std::filesystem::path> createFreshFolder(const std::filesystem::path& pattern);

/// Whether the name is one that the two above make of a pattern that begins so: the beginning and six letters or
/// digits.
[[nodiscard]] bool isFreshName(std::string_view name, std::string_view beginning);

/// How the file begins that canCreateFilesIn makes where the system cannot make one without a name, and that a kill
/// may leave there.
inline constexpr std::string_view writableProbe = ".writable-";

/// Whether this process may make files in the folder. It finds out without leaving a file there, and where the system
/// allows, none is left even when the process is ended half-way.
[[nodiscard]] bool canCreateFilesIn(const std::filesystem::path& folder);

/// A plain file that this process holds open under an exclusive lock, which the system drops when the process ends,
/// however it ends. It is opened without following a link, so a link, a folder or a device in its place is refused and
/// nothing is written through it; so is a file of several names, whose other names lead elsewhere.
class LockedFile {
public:
    enum class Outcome { Locked, HeldElsewhere, NotAPlainFile, Failed };

    /// Makes the file when nothing bears its name.
    explicit LockedFile(const std::filesystem::path& path);
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    [[nodiscard]] Outcome outcome() const { return _outcome; }
    /// The system's error, for an outcome of Failed.
    [[nodiscard]] std::error_code error() const { return _error; }
    /// The whole file, or nothing when it is longer than `largest` or cannot be read.
    [[nodiscard]] std::optional<std::string> read(std::size_t largest) const;
    /// At the file's end.
    [[nodiscard]] std::error_code append(std::string_view bytes) const;

private:
    static constexpr std::intptr_t none = -1;

    /// Opens the file into `_handle`; what is not locked is let go of.
    Outcome take(const std::filesystem::path& path);
    void letGo();

    /// A descriptor, or on Windows a handle.
    std::intptr_t _handle = none;
    std::error_code _error;
    Outcome _outcome;
};

/// Once this returns, what was written to the file survives a loss of power.
[[nodiscard]] std::error_code flushToDisk(std::FILE* file);

/// Renames a file over another. It is done when it returns; a target that another program holds open stays whole.
[[nodiscard]] std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether the path names a link, which the caller then must not follow: on Windows any reparse point, a junction
/// among them, which the C++ library takes for the folder that it leads to. A trailing separator changes nothing, and
/// a path that is missing is no link.
[[nodiscard]] bool isLink(const std::filesystem::path& path);

/// Removes a file, a link as itself, or an empty folder. A path that is missing is no error.
[[nodiscard]] std::error_code removeEntry(const std::filesystem::path& path);

/// Writes UTF-8 text to an output at once. A console shows its characters whatever its code page is; an output that
/// has gone away is no error.
void writeText(std::FILE* output, std::string_view text);

/// The system's error of the last call that failed.
[[nodiscard]] std::error_code lastSystemError();

} // namespace engine
