#pragma once

#include "src/Prelude.h"

#include <map>
#include <optional>
#include <string>

namespace brenvale {

struct Version {
    int big = 0;
    int small = 0;

    /// Two whole numbers joined by a point; whatever follows a second point is ignored.
    [[nodiscard]] static std::optional<Version> parse(std::string_view text);
    /// The name of the package that brings this version.
    [[nodiscard]] std::string key() const { return fmt::format("{}.{}", big, small); }
    auto operator<=>(const Version&) const = default;
};

/// What the update server announces.
struct VersionFile {
    struct Package {
        std::string url;
        std::int64_t size;
    };

    std::string versionText;
    Version version;
    /// Every sound member that names a package, by its key.
    std::map<std::string, Package> packages;
    /// How many packages lead from the local version to the server's.
    int steps = 0;

    /// Nothing unless the version and every package that is needed are sound.
    [[nodiscard]] static std::optional<VersionFile> parse(std::string_view text, Version local);
    /// A key that names no package is an error.
    [[nodiscard]] const Package& package(const std::string& key) const;
};

/// The text after the last "/".
[[nodiscard]] std::string fileNameOf(std::string_view url);
/// Whether a name that comes from outside stays in the folder that it is appended to.
[[nodiscard]] bool isPlainFileName(std::string_view name);

} // namespace brenvale
