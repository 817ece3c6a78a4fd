#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct ZipEntry {
    /// That of a folder ends in "/".
    std::string name;
    std::string content;
    /// Makes the entry a symbolic link to its content.
    bool isLink = false;
    /// A size to state in place of the true one.
    std::optional<std::uint32_t> statedSize;
};

/// The bytes of an archive that holds the entries uncompressed and just as they are given, however hostile.
[[nodiscard]] std::string zipArchive(const std::vector<ZipEntry>& entries);

} // namespace support
