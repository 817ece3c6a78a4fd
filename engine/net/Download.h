#pragma once

#include "engine/core/MainQueue.h"
#include "engine/gfx/Image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Fetches texts, files and images from http and https addresses, and unpacks archives. All of it happens off the main
/// thread; callbacks come on it, on a later frame. Work whose owner is gone is cancelled and leaves nothing behind.
namespace engine::Download {

enum class Code {
    Success,
    /// No whole answer came, or it could not be stored.
    TransferFailed,
    BadStatus,
    BadImage,
    BadArchive,
    /// The answer was longer than its limit allowed, or came too slowly.
    OutOfBounds,
};

/// The bytes of a picture that is known to decode, and what they decode to.
struct Image {
    std::string bytes;
    engine::Image picture;

    [[nodiscard]] bool saveToFile(const std::string& path) const;
};

void createDownloadString(std::string url, Owner owner, std::function<void(Code, const std::string& text)> onDone);

/// A file already at `savePath` stays until the new one is whole. `expected` is 0 when the server does not say. An
/// answer longer than `sizeLimit` bytes is given up, and nothing of it is kept.
void createDownloadFile(std::string url, std::string savePath, Owner owner, std::function<void()> onDone,
                        std::function<void(std::int64_t received, std::int64_t expected)> onProgress,
                        std::function<void(Code, const std::string& reason)> onError, std::size_t sizeLimit);

/// A picture with a side longer than `longestSide` pixels is a BadImage, and is not decoded.
void createDownloadImage(std::string url, Owner owner, int longestSide, std::function<void(Code, const Image&)> onDone);

/// Decides on the main thread, once an archive's files are in their places, whether they stay, and records that
/// decision under its mark. A start after a kill keeps the placing when it finds the mark recorded, and takes it back
/// otherwise (engine::undoCutShortUnpacking).
struct Keeping {
    std::string mark;
    /// Answers false, and leaves the mark unrecorded, to have the files taken back.
    std::function<bool()> record;
};

/// Unpacks the whole archive or leaves the folder as it was; the reason for a failure is printed. When `within` names
/// folders of the destination, an entry outside them is a failure.
void uncompress(std::string zipPath, std::string destinationFolder, Owner owner, std::function<void(Code)> onDone,
                std::vector<std::string> within = {}, Keeping keeping = {});

} // namespace engine::Download
