#pragma once

#include <filesystem>
#include <optional>

namespace host {

/// The package beside the executable. A missing one is an Error.
[[nodiscard]] std::filesystem::path findPackage();

/// The file that marks a folder as the game's own data folder; the game holds it locked while it runs.
inline constexpr const char* dataDirMark = ".brenvale";

/// Makes the writable root, by default in the user's data folder. The game deletes "src/" and "res/" there, so a
/// folder that touches the package, or holds anything and is not the game's, is an Error, and nothing in it changes.
/// The game's own are those that it marked, and those that an earlier version of it made before there was a mark, told
/// by the settings that it stored. Whether the folder can be written is found out under the lock (DataDirLock.h).
[[nodiscard]] std::filesystem::path prepareDataDir(const std::optional<std::filesystem::path>& chosen,
                                                   const std::filesystem::path& package);

} // namespace host
