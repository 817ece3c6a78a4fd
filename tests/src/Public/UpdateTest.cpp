/*
 * Drives the content update against a local server, from the version check through download and
 * unpacking to the stored version, and then looks at what is left in the data folder. A check
 * reads the version file and remembers which packages lie between the local version and the
 * server's; an update fetches and keeps those. The first fixture turns the callbacks of a run into
 * one outcome that a test can wait for. The second plants files of several origins, to see which
 * of them a new build or a repair removes. Several tests also break off midway, by a failed
 * download, a kill or a restart, and check the state that the next start finds.
 */
#include "src/Public/Update.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/System.h"
#include "engine/io/Zip.h"
#include "src/Config.h"
#include "src/Data/ServerTime.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/DeleteDoc.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Log.h"
#include "src/Public/Utils.h"
#include "tests/support/Killed.h"
#include "tests/support/UpdateTest.h"

#include <fstream>
#include <random>
#include <ranges>

namespace brenvale {
namespace {

using support::zipArchive;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;
using Delivery = support::HttpServer::Delivery;

struct UpdateService : UpdateTest {
    /// Calls an operation of the run and waits for its outcome: a code, or nothing for success.
    std::optional<Update::Code> outcomeOf(void (Update::*operation)(), Update* of = nullptr) {
        start(operation, of);
        return outcome();
    }
    std::optional<Update::Code> outcome() {
        waitUntil([this] { return _isOver; }, 0s);
        return _code;
    }
    void start(void (Update::*operation)(), Update* of = nullptr) {
        // Cleared before the call and not after it, since an outcome that is reported within the
        // call itself would otherwise be lost.
        _isOver = false;
        _code.reset();
        ((of ? *of : run).*operation)();
    }
    [[nodiscard]] bool isOver() const { return _isOver; }

    /// Another run, with the same callbacks.
    Update& freshRun() {
        // This destroys the previous fresh run, so a reference from an earlier call must not be
        // used for it any more. Both runs report into the same two fields, hence one operation at
        // a time.
        return _fresh.emplace([this] { _isOver = true; }, nullptr, [this](Update::Code code) { note(code); });
    }

    // The first callback reports success and leaves the code empty; the third brings a code. They
    // merely capture the fixture here: the fields they write are declared further down and get
    // their start values after this one is built.
    Update run{[this] { _isOver = true; }, {}, [this](Update::Code code) { note(code); }};

private:
    void note(Update::Code code) {
        _code = code;
        _isOver = true;
    }

    bool _isOver = false;
    std::optional<Update::Code> _code;
    std::optional<Update> _fresh;
};

TEST_F(UpdateService, ComparesVersionsByNumberAndReadsOnlyThePackagesItNeeds) {
    launchGame();
    // There is no server version to ask for before a check, and an update without one finds
    // nothing to do.
    EXPECT_ERROR(run.getServerVersion(), "请先检测更新！");
    EXPECT_EQ(outcomeOf(&Update::update), Update::CODE_UPDATE_NO_NEW_VERSION);

    // Parts compare as numbers: 1.10 is newer than 1.8, though as text it would sort before it.
    // From 1.8 both 1.9 and 1.10 are needed, 3 + 5 million bytes; from 1.9 only 1.10 is. A higher
    // first number is reported as a big version, with no size.
    const struct {
        const char *local, *server;
        Update::Code code;
        std::int64_t size;
    } checks[] = {{"2.0", "1.5", Update::CODE_UPDATE_NO_NEW_VERSION, 0},
                  {"1.3", "1.1", Update::CODE_UPDATE_NO_NEW_VERSION, 0},
                  {"1.2", "1.2", Update::CODE_UPDATE_NO_NEW_VERSION, 0},
                  {"1.0", "2.0", Update::CODE_UPDATE_BIG_VERSION, 0},
                  {"1.8", "1.10", Update::CODE_UPDATE_SMALL_VERSION, 8'000'000},
                  {"1.9", "1.10.x", Update::CODE_UPDATE_SMALL_VERSION, 5'000'000}};
    server.serve("/a.zip", {zipArchive({{"res/a", "a"}})});
    for (const auto& check : checks) {
        SCOPED_TRACE(check.server);
        Update::setLocalVersion(check.local);
        // The entry for 1.8 is a bare number and no package, yet the checks succeed, as an entry
        // that is not needed is not read. Asking for its address directly raises the error
        // expected further down.
        server.serve("/version.json",
                     {fmt::format(R"({{"version": "{0}", "1.8": 0, "1.9": ["{1}", 3e6], "1.10": ["{1}", 5e6]}})",
                                  check.server, server.url("/a.zip"))});
        EXPECT_EQ(outcomeOf(&Update::checkUpdate), check.code);
        EXPECT_EQ(run.getUpdatePackageSize(), check.size);
    }
    EXPECT_EQ(run.getZipSize("1.9"), 3'000'000) << "outside the run";
    EXPECT_EQ(run.getZipUrl("1.10"), server.url("/a.zip"));
    EXPECT_ERROR(run.getZipUrl("1.8"), "the version file names no package 1.8");
    EXPECT_ERROR(run.getZipSize("2.1"), "the version file names no package 2.1");
    EXPECT_EQ(outcomeOf(&Update::update), std::nullopt);
    // The server's version is stored as it was written, with the ".x" that the comparison passes
    // over, and the next update sees nothing newer.
    EXPECT_EQ(Update::getLocalVersion(), "1.10.x");
    EXPECT_EQ(outcomeOf(&Update::update), Update::CODE_UPDATE_NO_NEW_VERSION);
    // 1.9 and 1.10 share one address, so a single request proves that only the needed package was
    // fetched, and that the second update fetched nothing.
    EXPECT_EQ(server.requestCount("/a.zip"), 1);
}

TEST_F(UpdateService, ADamagedLocalVersionCountsAsTheBuildsOwn) {
    launchGame();
    server.serve("/a.zip", {zipArchive({{"res/a", "a"}})});
    server.serve("/version.json", {fmt::format(R"({{"version": "1.1", "1.1": ["{}", 3e6]}})", server.url("/a.zip"))});
    // Letters, negative parts, a number beyond 32 bits and nothing at all. Each counts as 1.0, so
    // 1.1 is on offer, and the message quotes what was stored.
    for (const auto* stored : {"abc", "-1.-1", "99999999999.1", ""}) {
        SCOPED_TRACE(stored);
        Update::setLocalVersion(stored);
        console.clear();
        EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_UPDATE_SMALL_VERSION);
        EXPECT_EQ(run.getUpdatePackageSize(), 3'000'000);
        EXPECT_TRUE(
            printed(fmt::format("the stored content version \"{}\" is no version, so the build's 1.0", stored)));
    }
}

TEST_F(UpdateService, HostileVersionFilesAndArchivesHarmNothing) {
    // Opening the first scene clears the start's own mark, which the listings would otherwise hold.
    startGame();
    // The version around the member is a good one, so a refusal has to come from the package entry
    // itself.
    const auto offering = [](std::string member) { return R"({"version": "1.1", "1.1": )" + member + "}"; };
    // The first seven fail without an offered package: no JSON, very deep nesting, or a version
    // that is absent, of the wrong type, incomplete, negative or as large as a 32-bit integer
    // goes. The others have an entry that is no pair, an address without a usable file name or of
    // another scheme, or a size that is negative or too large.
    for (const std::string& text :
         {std::string("not json"), std::string(100'000, '['), std::string("{}"), std::string(R"({"version": 1.1})"),
          std::string(R"({"version": "1"})"), std::string(R"({"version": "1.-1"})"),
          std::string(R"({"version": "1.2147483647"})"), offering("7"), offering(R"(["no-slash", 1])"),
          offering(R"(["http://host/..", 1])"), offering(R"(["http://host/", 1])"),
          offering(R"(["http://host/..\\x", 1])"), offering(R"(["file:///etc/passwd", 1])"),
          offering(R"(["http://host/a", -1])"), offering(R"(["http://host/a", 1e300])")}) {
        server.serve("/version.json", {text});
        EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_ERROR_GET_SERVER_VERSION) << text.substr(0, 60);
    }
    // None of the failed checks has left a version behind.
    EXPECT_ERROR(run.getServerVersion(), "请先检测更新！");

    const support::ZipEntry harmless{"res/first", "some content"};
    auto damaged = zipArchive({harmless});
    // One letter of the stored content changes while the checksum in the archive stays, so the
    // entry can be read but does not match.
    damaged[damaged.find("some")] = 'S';
    // Outside "src/" and "res/" a file would shadow the game's own for ever, or a name would be a drive on Windows.
    for (const auto& archive :
         {zipArchive({harmless, {"../escaped", "!"}}), zipArchive({harmless, {textOf(dataDir / "absolute"), "!"}}),
          zipArchive({harmless, {"res/link", "..", true}}), damaged, zipArchive({harmless, {"Config.lua", "!"}}),
          zipArchive({harmless, {"image/ui/close.png", "!"}}), zipArchive({harmless, {"settings.json", "{}"}}),
          zipArchive({harmless, {"res", "!"}}), zipArchive({harmless, {"C:/x", "!"}}),
          zipArchive({harmless, {"res/a:b", "!"}})}) {
        publish({archive});
        EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_UPDATE_SMALL_VERSION);
        EXPECT_EQ(outcomeOf(&Update::update), Update::CODE_ERROR_UNCOMPRESS);
        // The downloaded archive stays after a failed unpacking, but nothing from inside it does.
        EXPECT_THAT(dataFiles(), UnorderedElementsAre("src/Config.lua", "settings.json", "Download/1.1.zip"));
    }
    server.serve("/p/1.1.zip", {.body = zipArchive({harmless}), .delivery = Delivery::CutShort});
    // The archive left by the last round does not spare the download: the package is fetched
    // again, and the shortened answer fails as a download.
    EXPECT_EQ(outcomeOf(&Update::update), Update::CODE_ERROR_DOWNLOAD);
    EXPECT_EQ(Update::getLocalVersion(), "1.0");
}

TEST_F(UpdateService, APackageIsFetchedOnlyAsFarAsItsStatedSizeAllows) {
    // Opening the first scene clears the start's own mark, which the listings would otherwise hold.
    startGame();
    std::string noise(300'000, '\0');
    // Random bytes hardly compress, so the archive stays near 300,000 bytes whatever the packing
    // does. The generator has its default seed, so each run of the test gets the same bytes.
    std::ranges::generate(noise, std::mt19937());
    const auto archive = zipArchive({{"res/noise", noise}});
    server.serve("/p/1.1.zip", {archive});
    const auto offer = [&](std::size_t stated) {
        server.serve("/version.json",
                     {fmt::format(R"({{"version": "1.1", "1.1": ["{}", {}]}})", server.url("/p/1.1.zip"), stated)});
        EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_UPDATE_SMALL_VERSION);
        return outcomeOf(&Update::update);
    };
    // Both stated sizes lie far below the archive's. The download is given up, and no part of it
    // stays in the data folder.
    for (const std::size_t stated : {0, 100'000}) {
        EXPECT_EQ(offer(stated), Update::CODE_ERROR_DOWNLOAD) << stated;
        EXPECT_THAT(dataFiles(), UnorderedElementsAre("src/Config.lua", "settings.json"));
    }
    // Here the stated size is 2,000 bytes short and the package is still accepted, so a limit at
    // exactly the stated size would fail this line.
    EXPECT_EQ(offer(archive.size() - 2'000), std::nullopt) << "a little short is within the margin";
    EXPECT_EQ(Update::getLocalVersion(), "1.1");
}

TEST_F(UpdateService, NoDownloadIsWrittenThroughAStorageFolderThatHasBecomeALinkSinceTheStart) {
    if (!engine::hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    namespace fs = std::filesystem;
    server.serve("/images/face.png", {files().read("image/zjh.png")});
    publish({zipArchive({{"res/a.txt", "a"}})});
    startGame();
    const auto elsewhere = *engine::createFreshFolder(fs::temp_directory_path() / "brenvale-elsewhere-XXXXXX");
    // The swap comes after the start, so whatever the start makes of these folders cannot help;
    // the links have to be noticed when a download is written.
    for (const auto* folder : {"Download", "webImage"}) {
        fs::remove_all(dataDir / folder);
        fs::create_directories(elsewhere / folder);
        fs::create_directory_symlink(elsewhere / folder, dataDir / folder);
    }

    // The check still succeeds, and it is the update that meets the link.
    EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_UPDATE_SMALL_VERSION);
    EXPECT_EQ(outcomeOf(&Update::update), Update::CODE_ERROR_DOWNLOAD);
    EXPECT_EQ(timesPrinted("Download/1.1.zip leads through a link"), 1);
    int shown = 0;
    utils->setWebImageToImageView(*scene()->add(make<ImageView>()), "face.png", [&] { ++shown; });
    // The image is refused on its own time, so the message is awaited first. Only then does it
    // mean something that the callback has not run.
    waitUntil([&] { return printed("webImage/face.png leads through a link"); }, 0s);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(fs::is_empty(elsewhere / "Download") && fs::is_empty(elsewhere / "webImage"));
    // This folder lies outside the data folder, so the test removes it itself.
    fs::remove_all(elsewhere);
}

TEST_F(UpdateService, APackageThatFailsAtItsBoundsIsFetchedAgainAtEveryAsking) {
    startGame();
    const std::string body(100'000, 'x');
    // Past its stated size and the margin, or a byte every 10 ms where the deadline counts 4 KiB a second.
    const struct {
        const char* bound;
        std::int64_t statedSize;
        Delivery delivery;
        Duration deadline;
    } bounds[] = {{"size", 1'000, Delivery::Whole, 0s}, {"time", 409'600, Delivery::Trickled, 130s}};
    // For the size, 100,000 bytes arrive where 1,000 were stated. For the time, 409,600 bytes at
    // 4,096 a second make 100 s, and the deadline is expected 30 s later, at 130 s. A byte every
    // 10 ms would need 1,000 s for the body, so the deadline comes first.
    for (const auto& [bound, statedSize, delivery, deadline] : bounds) {
        SCOPED_TRACE(bound);
        server.serve("/p/1.1.zip", {.body = body, .delivery = delivery});
        server.serve("/version.json",
                     {fmt::format(R"({{"version": "1.1", "1.1": ["{}", {}]}})", server.url("/p/1.1.zip"), statedSize)});
        auto& fresh = freshRun();
        ASSERT_EQ(outcomeOf(&Update::checkUpdate, &fresh), Update::CODE_UPDATE_SMALL_VERSION);
        // The server's count runs on from one bound to the next, so the requests are counted from
        // here.
        const int before = server.requestCount("/p/1.1.zip");
        for (int failure = 1; failure <= 5; ++failure) {
            start(&Update::update, &fresh);
            // Every asking has to reach the server anew. A run that remembered the failure, or
            // gave up after some number of them, would never bring this count up.
            EXPECT_TRUE(waitUntil([&] { return server.requestCount("/p/1.1.zip") == before + failure; }, 0s));
            if (deadline > 0s) {
                // 129 s pass with the download still running, and 2 s more carry it over the
                // deadline at 130 s.
                play(deadline - 1s, 100ms);
                EXPECT_FALSE(isOver()) << "before the deadline";
                play(2s, 100ms);
            }
            EXPECT_EQ(outcome(), Update::CODE_ERROR_DOWNLOAD);
        }
        EXPECT_EQ(Update::getLocalVersion(), "1.0");
        // An abandoned download's file goes a moment later, on the thread that wrote it.
        EXPECT_TRUE(waitUntil([&] { return dataFiles().size() == 2; }, 0s));
        EXPECT_THAT(dataFiles(), UnorderedElementsAre("src/Config.lua", "settings.json"));

        server.serve("/p/1.1.zip", {zipArchive({{"res/a", "a"}})});
        // After five failures the same run succeeds as soon as the server has a good package,
        // without another check.
        EXPECT_EQ(outcomeOf(&Update::update, &fresh), std::nullopt);
        EXPECT_EQ(Update::getLocalVersion(), "1.1");
        // Back to the old version and without the package's files, so that the next bound starts
        // from the same state.
        Update::setLocalVersion("1.0");
        std::filesystem::remove_all(dataDir / "res");
        std::filesystem::remove_all(dataDir / "Download/1.1.zip");
    }
}

TEST_F(UpdateService, TheVersionIsStoredOnceAfterTheLastPackage) {
    const auto first = zipArchive({{"res/first", "1"}}), second = zipArchive({{"res/second", "2"}});
    publish({first, second});
    // Replaces the second package with a server error, so the run fails after the first one has
    // been unpacked.
    server.serve("/p/1.2.zip", {.status = 500});
    launchGame();
    EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_UPDATE_SMALL_VERSION);
    EXPECT_EQ(outcomeOf(&Update::update), Update::CODE_ERROR_DOWNLOAD);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "res/first"));
    // A store opened anew on the file shows what is on the disk, not what the running game holds
    // in memory. The version is still the old one although res/first is already in place.
    EXPECT_EQ(Store(dataDir / "settings.json").getString("VERSION_ID"), "1.0");

    // As after a kill: the next start's check offers the whole run again, from its first package.
    launchGame();
    auto& next = freshRun();
    EXPECT_EQ(outcomeOf(&Update::checkUpdate, &next), Update::CODE_UPDATE_SMALL_VERSION);
    EXPECT_EQ(next.getUpdatePackageSize(), std::ssize(first) + std::ssize(second));
    // Puts the second package back in place of the error.
    publish({first, second});
    EXPECT_EQ(outcomeOf(&Update::update, &next), std::nullopt);
    EXPECT_EQ(Update::getLocalVersion(), "1.2");
    // The first package is fetched again in the second run: its files were there, but no version
    // had recorded them.
    EXPECT_EQ(server.requestCount("/p/1.1.zip"), 2);
}

TEST_F(UpdateService, AnUpdateStartsARowOfRunsOfItsOwn) {
    // A run that went wrong on the earlier content, and the run that updated it and that the system then ended, are not
    // two in a row: the new content starts a row of its own.
    writeFile("res/tip.txt", "downloaded");
    publish({zipArchive({{"res/first", "1"}})});
    startGame();
    guarded([] { throw Error("a stray error"); });
    EXPECT_THAT(takeErrors(), testing::ElementsAre("a stray error"));
    killGame();
    startGame();
    EXPECT_EQ(outcomeOf(&Update::checkUpdate), Update::CODE_UPDATE_SMALL_VERSION);
    EXPECT_EQ(outcomeOf(&Update::update), std::nullopt);
    killGame();
    startGame();
    // Both the files and the version survive this start, which is what shows that the two earlier
    // runs were not added up.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "res/first"));
    EXPECT_EQ(Update::getLocalVersion(), "1.1");
}

TEST_F(UpdateService, AKillAnywhereInKeepingAPackageLeavesItsFilesAndItsVersionBothOldOrBothNew) {
    if (!support::canKill)
        GTEST_SKIP() << support::noKilling;
    // The first replaces one that is there.
    std::vector<support::ZipEntry> entries{{"res/tip.txt", "new"}};
    for (int file = 0; file < 300; ++file)
        entries.push_back({fmt::format("src/filler/{}.lua", file), "return {}"});
    const auto archive = pathOf(writeFile("Download/1.1.zip", zipArchive(entries)));
    const auto fillers = [&] {
        // With an error code a missing folder gives the end iterator instead of an exception, so
        // the count is 0 when no filler was placed.
        std::error_code absent;
        return std::distance(std::filesystem::directory_iterator(dataDir / "src/filler", absent), {});
    };
    const auto tip = [&] { return readFile(dataDir / "res/tip.txt"); };
    // What the update does with a package once it is downloaded, up to the point of the kill.
    enum class Point { Staging, Placing, BeforeTheRecord, AfterTheRecord, AfterKeeping };
    const auto keepPackage = [&](Point point) {
        // Counts the questions whether to cancel, which come while the package is staged. At the
        // 150th the process dies, with nothing placed yet.
        int staged = 0;
        const auto isCancelled = [&] {
            if (point == Point::Staging && ++staged == 150)
                support::dieNow();
            return false;
        };
        if (point == Point::Placing)
            support::dieBeforeRenamingOnto(dataDir / "src/filler/150.lua");
        const auto record = [&] {
            if (point == Point::BeforeTheRecord)
                support::dieNow();
            store().setString(setting::versionId, "1.1");
            // Setting the version changes the store in memory, and the flush brings it to the
            // disk. A kill after the flush therefore finds the new version recorded even though
            // keepWith() has not yet heard of it; the answer tells it whether the record was made.
            const bool recorded = store().flush();
            if (point == Point::AfterTheRecord)
                support::dieNow();
            return recorded;
        };
        const std::string within[] = {"src", "res"};
        engine::place(archive, dataDir, isCancelled, within, "1.1").keepWith(record);
    };

    // The last point has no kill inside keepPackage(), which then runs to its end before the
    // process goes.
    for (const auto point :
         {Point::Staging, Point::Placing, Point::BeforeTheRecord, Point::AfterTheRecord, Point::AfterKeeping}) {
        SCOPED_TRACE(static_cast<int>(point));
        launchGame();
        // Each round begins from the old state: no fillers, the old tip and version 1.0. Without
        // this a round would pass on what the one before it left.
        std::filesystem::remove_all(dataDir / "src");
        writeFile("res/tip.txt", "old");
        Update::setLocalVersion("1.0");
        support::killWhile([&] { keepPackage(point); });
        if (point == Point::Placing) {
            ASSERT_EQ(tip(), "new");
            ASSERT_EQ(fillers(), 150) << "the kill comes in the middle of placing";
        }

        // A start that reaches its first scene, so that the next one counts no failed starts.
        startGame();
        const auto version = Update::getLocalVersion();
        EXPECT_TRUE(version == "1.0" || version == "1.1") << version;
        // The files must agree with whichever version is found: the new tip with 300 fillers, or
        // the old tip with none. A mixture of the two is the failure this test looks for.
        EXPECT_EQ(tip(), version == "1.1" ? "new" : "old");
        EXPECT_EQ(fillers(), version == "1.1" ? 300 : 0);
        // For a kill in the middle of placing either outcome is accepted. The other points are
        // fixed: 1.0 before the record reached the disk and 1.1 after it.
        if (point != Point::Placing) {
            const bool isRecorded = point == Point::AfterTheRecord || point == Point::AfterKeeping;
            EXPECT_EQ(version, isRecorded ? "1.1" : "1.0");
        }
    }
}

TEST_F(UpdateService, NothingOfTheOldRunFiresAfterARestartFromInsideAClick) {
    // Held answers wait for their release, so both requests are still open when the restart
    // happens.
    for (const auto* path : {"/slow", "/images/slow.png"})
        server.serve(path, {.body = files().read("image/zjh.png"), .delivery = Delivery::Held});
    startGame();
    play(1s);
    int fired = 0;
    // It takes any arguments, so one counter can serve as the callback of a box, a request, an
    // image, a texture and an action alike.
    const auto fire = [&](const auto&...) { ++fired; };
    const auto survivors = std::pair(require<Log>(), require<Data::ServerTime>());
    // Weak pointers watch the old objects without keeping them alive. The log and the server time
    // are held strongly, as they are expected to be the same objects afterwards.
    const std::weak_ptr<void> oldUtils = utils.find(), oldScene = scene();

    // One click leaves something pending of each kind: music, a box, a shown and a queued prompt,
    // a request, an image, a texture and a repeating action. It also pauses the director, and the
    // restart must not inherit that.
    utils->registeredClickEvent(*node<Widget>("Button_2"), [&] {
        soundManager->playMusic(10003);
        utils->messageBox1("open", fire);
        utils->prompt("shown");
        utils->prompt("queued");
        networkManager->httpSend("/slow", fire);
        utils->setWebImageToImageView(*node<ImageView>("Button_5"), "slow.png", fire);
        textures().loadAsync("image/backdrop.jpg", scene(), fire);
        scene()->run(repeatForever(after(1ms, fire)));
        director().pause();
        Update::reset();
    });
    tap("Button_2");
    // Released after the restart, so the answers arrive for a run that has ended. None of them may
    // reach its callback.
    server.release("/slow");
    server.release("/images/slow.png");
    EXPECT_THAT(music(), testing::IsEmpty());
    EXPECT_FALSE(lockingScreen->isLock());
    EXPECT_TRUE(printed("移除合图缓存帧:plist/ui.plist"));

    // Once more in the middle of the change, since the snapshots must outlast a restart.
    play(400ms);
    Update::reset();
    waitForScene("SceneBattle");
    EXPECT_EQ(fired, 0);
    // An object that still held one of the old callbacks or actions could keep these two alive, so
    // their end is checked as well as the count.
    EXPECT_TRUE(oldUtils.expired() && oldScene.expired());
    EXPECT_EQ(survivors, std::pair(require<Log>(), require<Data::ServerTime>()));
    EXPECT_THAT(dataFiles(), UnorderedElementsAre("src/Config.lua", "settings.json"));
    // The new run has to be playable too: time passes, a button answers and a board comes up.
    play(1s);
    continueWith("Button_2");
    EXPECT_TRUE(runningBoard());
}

TEST_F(UpdateService, ABoxMayRestartTheGameInTheMiddleOfClosing) {
    startGame();
    utils->messageBox1("", [](PopupResult) { Update::reset(); });
    // The director is paused when the box is answered, so the restart comes from a closing box and
    // out of a pause at once. The wait below succeeds only if the new run goes on to its scene.
    director().pause();
    tap("btnSure");
    EXPECT_TRUE(waitForScene("SceneBattle"));
}

// Plants leftovers, the player's files and links, so that a test can start or repair the game over
// them and compare what remains. plant() answers the list to expect, and
// expectOnlyTheEmptiedFoldersGone() checks the folders and links that a list of files would not
// show.
struct InstalledContent : UpdateTest {
    /// Downloaded content, the game's own files and the player's beside it, and at the root what an earlier version or
    /// a start that was cut short left there. Answers the files that stay: the game's own, and the player's, which
    /// shadow none of the game's, also where they lie in folders of the names of the game's.
    std::vector<std::string> plant() {
        for (const auto* leftover : {"res/image/logo.png", "src/downloaded.lua", "image/ui/close.png",
                                     "sound/button.mp3", "Map/test.tmx", ".writable-Ab12Cd"})
            writeFile(leftover, "left over");
        // If this file were still read, its address would show in GAME_VERSION_FILE_PORT, which is
        // how the tests notice a start that used the leftover before removing it.
        writeFile("Config.lua", "return {GAME_VERSION_FILE_PORT = 'http://localhost:1/version.json'}");
        std::vector<std::string> kept{
            "settings.json",   "Download/1.2.zip", "webImage/face.png",  "log/run.log",      "settings.json.damaged",
            ".brenvale",       "Documents/cv.txt", "notes.txt",          "sound/mysong.mp3", "image/holiday.jpg",
            "config/mine.ini", "lib/tool.so",      "Map/mymap.txt",      "Data/mine.txt",    "font/mine.txt",
            "other/mine.txt",  "Config.lua.old",   ".writable-notes.txt"};
        // The first name is the game's own settings file. Writing over it would lose the version
        // and the build that the test has just stored there.
        for (const auto& file : kept | std::views::drop(1))
            writeFile(file, "kept");
        std::filesystem::create_directories(dataDir / "image/empty");
        // Windows lets only some users make links; a link at the root that shadows a packaged folder or file goes, and
        // what it leads to stays, as does a link that shadows nothing.
        if (hasLinks) {
            // The data folder may still hold the links of an earlier round, and a link cannot be
            // made where one already is.
            for (const auto* link : {"spine", "HelloWorld.png", "mine"})
                std::filesystem::remove(dataDir / link);
            std::filesystem::create_directory_symlink(dataDir / "Download", dataDir / "spine");
            std::filesystem::create_symlink(dataDir / "webImage/face.png", dataDir / "HelloWorld.png");
            std::filesystem::create_directory_symlink(dataDir / "Download", dataDir / "mine");
        }
        return kept;
    }

    /// The folders that the removal emptied go, and those that were empty before stay.
    void expectOnlyTheEmptiedFoldersGone() {
        EXPECT_TRUE(std::filesystem::is_directory(dataDir / "image/empty"));
        EXPECT_FALSE(std::filesystem::exists(dataDir / "image/ui"));
        // The status of the link itself is asked for. Following it would report a link whose
        // target has gone as absent, although it is still there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dataDir / "spine")));
        // Where no links could be made, none is expected.
        EXPECT_EQ(std::filesystem::is_symlink(dataDir / "mine"), hasLinks);
    }
};

TEST_F(InstalledContent, ANewBuildRemovesWhatWasDownloadedForTheOldOneAndWhatShadowsTheGamesFilesOnEveryPlatform) {
    for (const auto platform : {Platform::Android, Platform::iPad, Platform::Windows, Platform::Linux}) {
        SCOPED_TRACE(static_cast<int>(platform));
        setup.platform = platform;
        startGame();
        // Content of version 1.3 under another build's flag. The flush matters, since the next
        // start is to find both in the stored settings.
        Update::setLocalVersion("1.3");
        store().setString(setting::versionFlag, "an earlier build");
        store().flush();
        const auto kept = plant();

        startGame();
        EXPECT_THAT(dataFiles(), testing::UnorderedElementsAreArray(kept));
        expectOnlyTheEmptiedFoldersGone();
        EXPECT_THAT(*GAME_VERSION_FILE_PORT, Not(HasSubstr("localhost:1/"))) << "already in the start that removed it";
        // The version falls back to the build's own, as the content it spoke of has been removed.
        EXPECT_EQ(Update::getLocalVersion(), "1.0");
        EXPECT_EQ(store().getString(setting::versionFlag), options.versionFlag);

        // The same build again keeps all there is, and the leftover's addresses are gone with it. Each start reaches
        // its first scene, since starts that never do would have the content set aside.
        writeFile("res/downloaded.txt", "downloaded");
        startGame();
        EXPECT_TRUE(std::filesystem::exists(dataDir / "res/downloaded.txt"));
        EXPECT_THAT(*GAME_VERSION_FILE_PORT, Not(HasSubstr("localhost:1/")));
        // The next platform expects exactly the planted files, so this round's download has to go.
        std::filesystem::remove_all(dataDir / "res");
    }
}

TEST_F(InstalledContent, TheRepairRemovesWhatShadowsTheGamesFilesKeepsThePlayersAndEmptiesTheStorageFolders) {
    startGame();
    auto kept = plant();
    // Unlike a new build, the repair also empties the two storage folders, so their files leave
    // the list. The folders themselves must still be there at the end.
    std::erase_if(
        kept, [](const std::string& file) { return file.starts_with("Download/") || file.starts_with("webImage/"); });
    Update::resetFile();
    waitForScene("SceneBattle");
    EXPECT_THAT(*GAME_VERSION_FILE_PORT, Not(HasSubstr("localhost:1/")));
    EXPECT_THAT(dataFiles(), testing::UnorderedElementsAreArray(kept));
    expectOnlyTheEmptiedFoldersGone();
    EXPECT_TRUE(std::filesystem::is_directory(dataDir / "Download") &&
                std::filesystem::is_directory(dataDir / "webImage"));
}

TEST_F(UpdateService, TheOlderInstallCheckKeepsItsOwnVersionKey) {
    launchGame();
    Update::setLocalVersion("1.3");
    const auto content = writeFile("res/downloaded", "");
    store().setString(setting::versionFlag, "an earlier build");
    DeleteDoc::deleteFile();
    // The older check removes the content because the stored build differs. It records 1.0 under a
    // key of its own and leaves the update's version at 1.3.
    EXPECT_FALSE(std::filesystem::exists(pathOf(content)));
    EXPECT_EQ(store().getString("current-version-code"), "1.0");
    EXPECT_EQ(Update::getLocalVersion(), "1.3");
    // Empty parts are kept, also after the last separator: "a..b." gives four. An empty separator
    // gives no list at all.
    EXPECT_EQ(DeleteDoc::split("a..b.", "."), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_FALSE(DeleteDoc::split("a", ""));
}

} // namespace
} // namespace brenvale
