#pragma once

#include "engine/core/Handle.h"

#include <cstdio>
#include <filesystem>
#include <optional>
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

/// Once this returns, what was written to the file survives a loss of power.
[[nodiscard]] std::error_code flushToDisk(std::FILE* file);

/// Renames a file over another. It is done when it returns; a target that another program holds open stays whole.
[[nodiscard]] std::error_code moveOver(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether the path names a link, a Windows junction among them, rather than what the link leads to. A trailing
/// separator changes nothing. A path that is missing is no link.
[[nodiscard]] bool isLink(const std::filesystem::path& path);

/// Removes a file, a link as itself, or an empty folder. A path that is missing is no error.
[[nodiscard]] std::error_code removeEntry(const std::filesystem::path& path);

/// Writes UTF-8 text to an output at once. A console shows its characters whatever its code page is; an output that
/// has gone away is no error.
void writeText(std::FILE* output, std::string_view text);

/// The system's error of the last call that failed.
[[nodiscard]] std::error_code lastSystemError();

} // namespace engine
