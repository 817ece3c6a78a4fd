#include "src/Public/Update.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/Zip.h"
#include "engine/net/Download.h"
#include "src/Config.h"
#include "src/Public/Log.h"
#include "src/Public/Utils.h"
#include "src/StaticConfig.h"

namespace brenvale {

namespace {

/// Of game time. A server that trickles must not hold the check for ever.
constexpr Duration versionFileDeadline = 30s;
/// A package has as long again, and time for its stated size at the slowest speed that is worth waiting for, in bytes
/// a second. A connection that brings nothing for half a minute is given up sooner.
constexpr Duration packageDeadlineBase = 30s;
constexpr double slowestPackageSpeed = 4 << 10;

Duration packageDeadline(std::int64_t statedSize) {
    return packageDeadlineBase +
           std::chrono::duration_cast<Duration>(std::chrono::duration<double>(statedSize / slowestPackageSpeed));
}

/// A server may state a package's size a little short, but not by much, and no archive is larger than an archive may
/// hold.
std::size_t downloadLimit(std::int64_t statedSize) {
    const auto size = std::min<std::uint64_t>(statedSize, largestArchive);
    return size + size / 64 + (64 << 10);
}

} // namespace

Update::Folders::Folders() {
    STORAGE_PATH_ZIP.publish(files().writablePath() + std::string(packageFolder));
    STORAGE_PATH_IMAGE.publish(files().writablePath() + std::string(imageFolder));
    files().createFolder(*STORAGE_PATH_ZIP);
    files().createFolder(*STORAGE_PATH_IMAGE);
}

Update::Update(std::function<void()> successCallback, std::function<void(const Progress&)> progressCallbak,
               std::function<void(Code)> handleCallback)
    : successCallback(std::move(successCallback)), progressCallbak(std::move(progressCallbak)),
      handleCallback(std::move(handleCallback)) {}

void Update::report(Code code) const {
    if (handleCallback)
        handleCallback(code);
}

void Update::checkUpdate() {
    const auto url = GAME_VERSION_FILE_PORT.find();
    if (!url)
        fail("版本文件url在哪里？");
    _checkDeadline = scheduler().every(versionFileDeadline, [this] {
        _check.reset();
        _checkDeadline.reset();
        report(CODE_ERROR_GET_SERVER_VERSION);
    });
    Download::createDownloadString(*url, _check.emplace(), [this](Download::Code code, const std::string& text) {
        _checkDeadline.reset();
        const auto from = localVersion();
        auto file = code == Download::Code::Success ? VersionFile::parse(text, from) : std::nullopt;
        if (!file)
            return report(CODE_ERROR_GET_SERVER_VERSION);
        versionData = std::move(file);
        _from = from;
        print("当前版本：", getServerVersion(), getLocalVersion());
        checkUpdateHandle();
    });
}

void Update::checkUpdateHandle() {
    downloadCount = 0;
    downloadTotal = checked().steps;
    localBytesReceived = 0;
    localBytesExpected = getUpdatePackageSize();
    if (getServerBigVersion() > getLocalBigVersion())
        report(CODE_UPDATE_BIG_VERSION);
    else
        report(downloadTotal > 0 ? CODE_UPDATE_SMALL_VERSION : CODE_UPDATE_NO_NEW_VERSION);
}

void Update::update() {
    if (downloadCount >= downloadTotal)
        return report(CODE_UPDATE_NO_NEW_VERSION);
    downloadZip();
}

std::string Update::nextPackage() const {
    return Version{_from.big, _from.small + downloadCount + 1}.key();
}

void Update::downloadZip() {
    const auto key = nextPackage();
    const auto& url = getZipUrl(key);
    const auto path = *STORAGE_PATH_ZIP + getFileName(url);
    // The start refuses a packages' folder that is a link, and one that has become a link since is not written through.
    if (files().leadsThroughLink(path))
        return failDownload(static_cast<int>(Download::Code::TransferFailed),
                            fmt::format("{} leads through a link", path));
    const auto onProgress = [this](std::int64_t received, std::int64_t expected) {
        if (progressCallbak)
            progressCallbak(
                {downloadCount, downloadTotal, received, expected, localBytesReceived + received, localBytesExpected});
    };
    const auto onError = [this](Download::Code code, const std::string& reason) {
        failDownload(static_cast<int>(code), reason);
    };
    const auto onDone = [this, path] {
        _packageDeadline.reset();
        _package.reset();
        uncompress(path);
    };
    _packageDeadline = scheduler().every(packageDeadline(getZipSize(key)), [this, key] {
        failDownload(static_cast<int>(Download::Code::OutOfBounds), fmt::format("{} came too slowly", key));
    });
    Download::createDownloadFile(url, path, _package.emplace(), onDone, onProgress, onError,
                                 downloadLimit(getZipSize(key)));
}

void Update::failDownload(int code, const std::string& reason) {
    _packageDeadline.reset();
    _package.reset();
    print("错误回调", code, reason);
    report(CODE_ERROR_DOWNLOAD);
}

void Update::uncompress(const std::string& filePath) {
    const auto onDone = [this](Download::Code code) {
        if (code != Download::Code::Success)
            return report(CODE_ERROR_UNCOMPRESS);
        print("解压完毕");
        ++downloadCount;
        localBytesReceived = getDownloadUpdatePackageSize();
        if (downloadCount < downloadTotal)
            return downloadZip();
        restartRunCount();
        if (successCallback)
            successCallback();
    };
    // The local version is stored once, as the last package's placing is kept, so that a kill leaves both old or both
    // new. A run that ends before then leaves the old version, and the next check offers the run again from its first
    // package.
    Download::Keeping keeping{.mark = {}, .record = [] { return true; }};
    if (downloadCount + 1 == downloadTotal)
        keeping = {.mark = getServerVersion(), .record = [version = getServerVersion()] {
                       const auto earlier = getLocalVersion();
                       store().setString(setting::versionId, version);
                       if (store().flush())
                           return true;
                       store().setString(setting::versionId, earlier);
                       return false;
                   }};
    // Only into the two folders that the repair removes, so that a package can neither shadow a file for ever nor
    // reach the settings.
    Download::uncompress(filePath, files().writablePath(), _lifetime, onDone, contentFolders, std::move(keeping));
}

const VersionFile& Update::checked() const {
    if (!versionData)
        fail("请先检测更新！");
    return *versionData;
}

std::int64_t Update::sizeOfNext(int packages) const {
    std::int64_t bytes = 0;
    for (Version step = _from; packages > 0 && step < checked().version; --packages) {
        ++step.small;
        bytes += getZipSize(step.key());
    }
    return bytes;
}

std::int64_t Update::getUpdatePackageSize() const {
    return sizeOfNext(checked().steps);
}

std::int64_t Update::getDownloadUpdatePackageSize() const {
    return sizeOfNext(downloadCount);
}

std::string Update::getLocalVersion() {
    return store().getString(setting::versionId);
}

Version Update::localVersion() {
    const auto stored = getLocalVersion();
    if (const auto version = Version::parse(stored))
        return *version;
    // A damaged store must not stop the check, which would then never end.
    log("the stored content version \"%s\" is no version, so the build's %s stands for it", stored, VERSION_ID);
    return *Version::parse(VERSION_ID);
}

void Update::setLocalVersion(std::string_view version) {
    store().setString(setting::versionId, version);
    store().flush();
}

void Update::setWebImageToImageView(ImageView& imageView, const std::string& fileName, std::function<void()> func) {
    utils->setWebImageToImageView(imageView, fileName, std::move(func));
}

} // namespace brenvale
