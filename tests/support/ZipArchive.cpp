#include "tests/support/ZipArchive.h"

#include <zlib.h>

namespace support {
namespace {

std::string field(std::uint64_t value, int width) {
    std::string bytes;
    for (; width > 0; --width, value >>= 8)
        bytes += static_cast<char>(value);
    return bytes;
}

/// The fields that an entry's two headers share, from the version that it needs to the length of its extra field.
std::string description(const ZipEntry& entry) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(entry.content.data()), entry.content.size());
    return field(10, 2) + field(0, 8) + field(checksum, 4) + field(entry.content.size(), 4) +
           field(entry.statedSize.value_or(entry.content.size()), 4) + field(entry.name.size(), 2) + field(0, 2);
}

} // namespace

std::string zipArchive(const std::vector<ZipEntry>& entries) {
    // The kinds of file as Unix numbers them, whichever system writes the archive.
    constexpr unsigned link = 0120000, folder = 0040000, file = 0100000;
    const auto madeOnUnix = field(0x0300, 2);
    std::string body;
    std::string directory;
    for (const auto& entry : entries) {
        const unsigned kind = entry.isLink ? link : entry.name.ends_with('/') ? folder : file;
        directory += "PK\1\2" + madeOnUnix + description(entry) + field(0, 6) + field((kind | 0755) << 16, 4) +
                     field(body.size(), 4) + entry.name;
        body += "PK\3\4" + description(entry) + entry.name + entry.content;
    }
    return body + directory + "PK\5\6" + field(0, 4) + field(entries.size(), 2) + field(entries.size(), 2) +
           field(directory.size(), 4) + field(body.size(), 4) + field(0, 2);
}

} // namespace support
