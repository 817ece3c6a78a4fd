#pragma once

#include "engine/core/MainQueue.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ImageView.h"
#include "src/Public/UserDefault.h"
#include "src/Public/VersionFile.h"

#include <string>
#include <vector>

namespace brenvale {

/// Where update packages and web images are kept: these folders of the writable root.
inline constexpr Global<std::string> STORAGE_PATH_ZIP{"STORAGE_PATH_ZIP"};
inline constexpr Global<std::string> STORAGE_PATH_IMAGE{"STORAGE_PATH_IMAGE"};
inline constexpr std::string_view packageFolder = "Download/";
inline constexpr std::string_view imageFolder = "webImage/";
/// The folders of the writable root that a package fills, and all that it may hold.
inline const std::vector<std::string> contentFolders{"src", "res"};

/// One run of the hot update: it compares the server's content version with the local one and, on its caller's word,
/// downloads and unpacks the missing packages in turn. It shows nothing itself, and ending it cancels what it is doing.
///
/// The class also has the three operations that deal with installed content (UpdateReset.cpp).
class Update {
public:
    /// Publishes and creates the two storage folders.
    struct Folders {
        static constexpr std::string_view moduleName = "Public.Update";

        Folders();
    };

    enum class Code {
        CODE_ERROR_UNCOMPRESS = 1,
        /// Also for a version file that is malformed.
        CODE_ERROR_GET_SERVER_VERSION,
        CODE_ERROR_DOWNLOAD,
        /// Only a new install will do.
        CODE_UPDATE_BIG_VERSION,
        /// Packages are waiting.
        CODE_UPDATE_SMALL_VERSION,
        CODE_UPDATE_NO_NEW_VERSION,
    };
    using enum Code;

    struct Progress {
        /// The packages that are unpacked already, and all of this run.
        int count;
        int total;
        /// Of the present package.
        std::int64_t localBytesReceived;
        std::int64_t localBytesExpected;
        std::int64_t totalBytesReceived;
        std::int64_t totalBytesExpected;
    };

    explicit Update(std::function<void()> successCallback = {},
                    std::function<void(const Progress&)> progressCallbak = {},
                    std::function<void(Code)> handleCallback = {});

    /// Gives up a version file that has not come whole within half a minute.
    void checkUpdate();
    /// Starts the run, or takes it up at the package where it failed, as often as it is asked to. A package has half a
    /// minute and time for its stated size at 4 KiB a second. The server's version is stored as the last package's
    /// files are kept, and not before.
    void update();

    /// In bytes, as the version file states them: the packages that the local version lacks, and those of them that are
    /// unpacked already.
    [[nodiscard]] std::int64_t getUpdatePackageSize() const;
    [[nodiscard]] std::int64_t getDownloadUpdatePackageSize() const;

    /// These are errors until a check has received the version file.
    [[nodiscard]] const std::string& getServerVersion() const { return checked().versionText; }
    [[nodiscard]] int getServerBigVersion() const { return checked().version.big; }
    [[nodiscard]] int getServerSmallVersion() const { return checked().version.small; }
    /// Of any member that names a package.
    [[nodiscard]] const std::string& getZipUrl(const std::string& key) const { return checked().package(key).url; }
    [[nodiscard]] std::int64_t getZipSize(const std::string& key) const { return checked().package(key).size; }
    [[nodiscard]] static std::string getFileName(std::string_view url) { return fileNameOf(url); }

    [[nodiscard]] static std::string getLocalVersion();
    [[nodiscard]] static int getLocalBigVersion() { return localVersion().big; }
    [[nodiscard]] static int getLocalSmallVersion() { return localVersion().small; }
    static void setLocalVersion(std::string_view version);

    static void setWebImageToImageView(ImageView& imageView, const std::string& fileName,
                                       std::function<void()> func = {});

    /// For the start of a process, before anything is read: refuses a data folder whose packages' or web images'
    /// folder is a link, takes back a package whose unpacking was cut short, and removes what unfinished writes left.
    /// The downloaded content goes too, since it may be what failed, and this start runs on the packaged files, after a
    /// run that failed with an error before its first scene opened, after one whose error named a downloaded file,
    /// after two starts in a row that ended before their first scene in any other way (killed, crashed, hung or
    /// closed), and after two runs in a row, with downloaded content in place, that met an error after their first
    /// scene or ended without the player's close. Then what hides the game's files at the root goes as well.
    static void recoverEarlierRun();
    /// Removes at the root of the data folder what hides one of the game's files, downloaded or packaged: a file whose
    /// whole relative path one of them has (an earlier version's package could leave a Config.lua there), a link as
    /// itself, the folders that this leaves empty, and a probe of whether the root can be written that a kill left.
    /// All else at the root is the player's, and stays.
    static void removeWhatShadowsTheGamesFiles();
    /// Whether there is downloaded content, which a start after a failed one removes.
    [[nodiscard]] static bool holdsDownloadedContent();
    /// Before a start reads content: counts it among those that have not reached their first scene.
    static void markStart();
    /// The start has reached its first scene, and the count of starts begins again. While there is downloaded content,
    /// the run counts among those that went wrong until the player closes it.
    static void markFirstSceneOpened();
    /// The player has closed the game, or left it in the background, where a phone may end it at any time: a run that
    /// has met no error breaks the row.
    static void markRunClosed();
    /// Back from the background, the run counts as one that went wrong again until it is closed.
    static void markRunResumed();
    /// New content, or none, starts a row of runs of its own: what went wrong before is not its fault.
    static void restartRunCount();
    /// Remembers, for the next start, that this one failed before its first scene opened, and which downloaded file
    /// the error names, if it names one.
    static void markFailedStart(const Error& error);
    /// Remembers for the next start, when the error names a file of the downloaded content, that the content is
    /// broken, and counts this run among those that went wrong whatever the error names. Answers that file, relative
    /// to the writable root.
    static std::optional<std::string> markBrokenContent(const Error& error);

    /// The install check of every start: a new install drops the content that was downloaded for the old one. The
    /// content version is kept under that key of the settings.
    static void resetUpdateFile(const char* versionKey = setting::versionId);
    /// The repair: default settings, nothing downloaded, and a soft restart.
    static void resetFile();
    /// The soft restart: forgets all that `main` brought about and runs it again, inside this call.
    static void reset();

private:
    [[nodiscard]] static Version localVersion();
    [[nodiscard]] const VersionFile& checked() const;
    /// The size of so many packages from the run's first on, as far as there are any.
    [[nodiscard]] std::int64_t sizeOfNext(int packages) const;
    void checkUpdateHandle();
    /// The key of the package that the run fetches next.
    [[nodiscard]] std::string nextPackage() const;
    void downloadZip();
    void failDownload(int code, const std::string& reason);
    void uncompress(const std::string& filePath);
    void report(Code code) const;

    std::function<void()> successCallback;
    std::function<void(const Progress&)> progressCallbak;
    std::function<void(Code)> handleCallback;
    std::optional<VersionFile> versionData;
    int downloadCount = 0;
    int downloadTotal = 0;
    std::int64_t localBytesReceived = 0;
    std::int64_t localBytesExpected = 0;
    /// The local version that the check compared, from which the run counts its packages.
    Version _from;
    Lifetime _lifetime;
    std::optional<Lifetime> _check;
    Subscription _checkDeadline;
    std::optional<Lifetime> _package;
    Subscription _packageDeadline;
};

} // namespace brenvale
