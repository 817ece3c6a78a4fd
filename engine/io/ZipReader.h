#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// An archive that is open for reading. This is all that the engine and the zip library know of each other.
class ZipReader {
public:
    struct Entry {
        std::string name;
        std::uint64_t size;
        /// Its attributes, as a Unix system gives them; 0 when another system made the archive.
        std::uint32_t unixAttributes;
    };

    virtual ~ZipReader() = default;

    [[nodiscard]] virtual std::uint64_t entryCount() const = 0;
    /// None where the list of entries is damaged.
    [[nodiscard]] virtual std::optional<Entry> entry(std::uint64_t index) const = 0;
    /// Fills the bytes with the whole entry, which must be just as long, and checks it. False when it is damaged.
    [[nodiscard]] virtual bool read(std::uint64_t index, std::span<char> bytes) const = 0;
};

/// The library's one function. It leaves the reader null for a file that is missing or not a zip archive.
using OpenZip = void(const char* path, std::unique_ptr<ZipReader>& reader);

} // namespace engine
