/*
 * Starts downloads and unpacking on behalf of an owner, and turns their outcomes into a Code for
 * the caller. Downloads go through http(); decoding and unpacking run in the background of the
 * main queue and return a completion, which calls the caller back. An image is fetched as a string
 * first, then decoded.
 */
#include "engine/net/Download.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/net/Http.h"

namespace engine::Download {
namespace {

// The limit is asked about before the status, since an answer that broke it arrives as a failure
// without one and would pass for TransferFailed.
Code codeOf(const HttpResponse& response) {
    if (response.status == HttpResponse::ok)
        return Code::Success;
    if (response.isOutOfBounds)
        return Code::OutOfBounds;
    return response.status == 0 ? Code::TransferFailed : Code::BadStatus;
}

std::optional<engine::Image> decoded(std::string_view bytes, int longestSide) {
    try {
        return engine::Image::decode(bytes, "the download", longestSide);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

bool Image::saveToFile(const std::string& path) const {
    // What comes back is the error, if there was one, hence the negation.
    return !replaceFile(pathOf(path), bytes);
}

void createDownloadString(std::string url, Owner owner, std::function<void(Code, const std::string&)> onDone) {
    http().send({.url = std::move(url)}, std::move(owner), [onDone = std::move(onDone)](HttpResponse response) {
        const auto code = codeOf(response);
        // The body of a failed answer, such as the page that comes with a 404, is not passed on.
        onDone(code, code == Code::Success ? std::move(response.body) : std::string());
    });
}

void createDownloadFile(std::string url, std::string savePath, Owner owner, std::function<void()> onDone,
                        std::function<void(std::int64_t, std::int64_t)> onProgress,
                        std::function<void(Code, const std::string&)> onError, std::size_t sizeLimit) {
    auto finish = [onDone = std::move(onDone), onError = std::move(onError)](const HttpResponse& response) {
        // A bad status is no failure of the transfer and so has no error text; the reason is made
        // from the number, as in "HTTP status 404".
        if (const auto code = codeOf(response); code == Code::Success)
            onDone();
        else
            onError(code, code == Code::BadStatus ? fmt::format("HTTP status {}", response.status) : response.error);
    };
    http().send({.url = std::move(url), .savePath = std::move(savePath), .sizeLimit = sizeLimit}, std::move(owner),
                std::move(finish), std::move(onProgress));
}

void createDownloadImage(std::string url, Owner owner, int longestSide,
                         std::function<void(Code, const Image&)> onDone) {
    // Copies the owner, which the last line of this function moves away.
    auto check = [owner, longestSide, onDone = std::move(onDone)](Code code, const std::string& bytes) mutable {
        if (code != Code::Success)
            return onDone(code, {});
        // The bytes are copied, since the reference ends with this call, before the decoding may
        // have begun.
        mainQueue().inBackground(owner, [bytes, longestSide, onDone = std::move(onDone)]() mutable {
            auto picture = decoded(bytes, longestSide);
            return std::bind_front(std::move(onDone), picture ? Code::Success : Code::BadImage,
                                   picture ? Image{bytes, std::move(*picture)} : Image{});
        });
    };
    createDownloadString(std::move(url), std::move(owner), std::move(check));
}

void uncompress(std::string zipPath, std::string destinationFolder, Owner owner, std::function<void(Code)> onDone,
                std::vector<std::string> within, Keeping keeping) {
    const auto failed = [](const Error& error, std::function<void(Code)>& onDone) {
        warnLine(error.what());
        onDone(Code::BadArchive);
    };
    mainQueue().inBackground(owner, [=, onDone = std::move(onDone)]() mutable -> MainQueue::Completion {
        try {
            const auto isCancelled = [&] { return owner.expired(); };
            // With nothing to record, the files stay as soon as they are unpacked. Otherwise the
            // decision waits for the completion.
            if (!keeping.record) {
                unzip(pathOf(zipPath), pathOf(destinationFolder), isCancelled, within);
                return std::bind_front(std::move(onDone), Code::Success);
            }
            // Shared, since a completion is copied; one that is dropped takes the files back.
            auto placing = std::make_shared<Placing>(
                place(pathOf(zipPath), pathOf(destinationFolder), isCancelled, within, keeping.mark));
            return [=, onDone = std::move(onDone)] {
                // A refusal drops the placing with this completion, and the caller sees it as a
                // BadArchive.
                if (placing->keepWith(keeping.record))
                    return onDone(Code::Success);
                warnLine(fmt::format("Cannot keep {}: its mark cannot be recorded", zipPath));
                onDone(Code::BadArchive);
            };
        } catch (const Error& error) {
            // Holds a copy of the error, as the completion runs after this block has ended. onDone
            // is still whole here, because it is moved only once unzip() or place() has returned.
            return [=, onDone = std::move(onDone)]() mutable { failed(error, onDone); };
        }
    });
}

} // namespace engine::Download
