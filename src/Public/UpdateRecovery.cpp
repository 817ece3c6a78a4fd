#include "engine/io/Files.h"
#include "engine/io/PendingFile.h"
#include "engine/io/Store.h"
#include "engine/io/Zip.h"
#include "src/Main.h"
#include "src/Public/Log.h"
#include "src/Public/Update.h"

namespace brenvale {

namespace {

/// Left by a start that failed before its first scene opened, and removed by the next.
constexpr std::string_view failedStartMark = ".failed-start";

std::filesystem::path failedStartFile() {
    return pathOf(files().writablePath() + std::string(failedStartMark));
}

bool holdsDownloadedContent() {
    std::error_code ignored;
    return std::filesystem::exists(pathOf(SAVE_SEARCH_PATHS->at(1)), ignored) ||
           std::filesystem::exists(pathOf(SAVE_SEARCH_PATHS->at(2)), ignored);
}

} // namespace

void Update::recoverEarlierRun() {
    const auto& root = files().writablePath();
    for (const auto& folder : {root, root + std::string(packageFolder), root + std::string(imageFolder)}) {
        // A package's placing is kept once its version is stored.
        engine::undoCutShortUnpacking(pathOf(folder),
                                      [](std::string_view version) { return getLocalVersion() == version; });
        engine::PendingFile::removeAbandoned(pathOf(folder));
    }

    std::error_code error;
    if (!std::filesystem::exists(failedStartFile(), error))
        return;
    if (holdsDownloadedContent()) {
        // As the repair does, but the player's settings stay. The content version goes with the content, and the
        // install check stores the build's.
        for (const auto& folder : {SAVE_SEARCH_PATHS->at(1), SAVE_SEARCH_PATHS->at(2), std::string(packageFolder)})
            files().removeFolder(folder);
        store().setString(setting::versionId, "");
        store().flush();
        log("the last start failed before its first scene opened, so the downloaded content is removed and this one "
            "starts on the packaged files");
    }
    if (!std::filesystem::remove(failedStartFile(), error) && error)
        log("cannot remove %s: %s", textOf(failedStartFile()), error.message());
}

void Update::markFailedStart(const Error& error) {
    if (const auto failure = replaceFile(failedStartFile(), fmt::format("{}\n", error.what())))
        log("cannot write %s: %s", textOf(failedStartFile()), failure.message());
}

} // namespace brenvale
