#pragma once

#include <filesystem>
#include <optional>

namespace host {

/// The package beside the executable. A missing one is an Error.
[[nodiscard]] std::filesystem::path findPackage();

/// Makes the writable root, by default in the user's data folder. The game deletes "src/" and "res/" there, so a
/// folder that touches the package, or is a source checkout, is an Error.
[[nodiscard]] std::filesystem::path prepareDataDir(const std::optional<std::filesystem::path>& chosen,
                                                   const std::filesystem::path& package);

} // namespace host
