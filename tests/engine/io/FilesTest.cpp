/*
 * Checks how files are found, read, written and removed below a package folder and a writable
 * folder, with real files in the test's data folder. Reads go through the search paths and a
 * memory of what was found there; removals are tried against links and against paths that lead
 * elsewhere, then judged by what is left on disk. Mind the two kinds of result: appendToFile and
 * replaceFile return an error code, so false means success, while createFolder and removeFolder
 * return true for it.
 */
#include "engine/io/Files.h"
#include "engine/io/PendingFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Killed.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

using FileService = EngineTest;

TEST_F(FileService, TheFirstSearchPathWinsOnceWhatWasFoundIsForgotten) {
    Files service(dataDir / "package", dataDir / "user");
    service.setSearchPaths({service.writablePath() + "res", "res/"});
    EXPECT_THAT(service.searchPaths(),
                testing::ElementsAre(textOf(dataDir / "user/res/"), textOf(dataDir / "package/res/")));

    EXPECT_FALSE(service.exists("tip.txt"));
    // Written after the miss above and still found by the read below, so a miss must not be
    // remembered as a hit is.
    const auto packaged = writeFile("package/res/tip.txt", "packaged");
    EXPECT_EQ(service.read("tip.txt"), "packaged");

    writeFile("user/res/tip.txt", "downloaded");
    EXPECT_EQ(service.read("tip.txt"), "packaged");
    service.forgetResolvedPaths();
    EXPECT_EQ(service.read("tip.txt"), "downloaded");
    EXPECT_EQ(service.read(packaged), "packaged");

    // The remembered path lies in the folder that goes here, so the removal has to forget it as
    // well; otherwise the next read would still look for user/res/tip.txt.
    EXPECT_TRUE(service.removeFolder(service.writablePath() + "res/"));
    EXPECT_EQ(service.read("tip.txt"), "packaged");
}

TEST_F(FileService, WhatIsNoFileIsAnErrorThatNamesIt) {
    EXPECT_ERROR(files().read("image/nothing.png"), "image/nothing.png");
    EXPECT_ERROR(files().read("sound"), "sound");
    const auto file = writeFile("gone.txt", "here");
    // Lets the service find the file once, so that the read below meets a path that was good a
    // moment ago, and its error must still give the name that was asked for.
    ASSERT_TRUE(files().exists("gone.txt"));
    fs::remove(pathOf(file));
    EXPECT_ERROR(files().read("gone.txt"), "gone.txt");
}

TEST(ShownPath, IsWrittenAsItsSystemWritesPaths) {
#ifdef _WIN32
    constexpr char separator = '\\';
#else
    constexpr char separator = '/';
#endif
    const auto native = [&](std::string text) {
        std::ranges::replace(text, '/', separator);
        return text;
    };
    for (const std::string text :
         {"C:/Users/Ana/AppData/Roaming/brenvale", "/home/ana/.local/share/brenvale", "data/Ünter ordner/", "plain"})
        EXPECT_EQ(shownPath(pathOf(text)), native(text));
}

TEST_F(FileService, RemovingAFolderSparesWhatItLinksToAndAnEmptyNameRemovesNothing) {
    if (!hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    const auto kept = writeFile("kept/file.txt", "kept");
    ASSERT_TRUE(files().createFolder("res/deep"));
    fs::create_directory_symlink(dataDir / "kept", dataDir / "res/deep/link");

    EXPECT_TRUE(files().removeFolder("res"));
    EXPECT_FALSE(files().removeFolder(""));
    EXPECT_FALSE(fs::exists(dataDir / "res"));
    EXPECT_TRUE(fs::exists(pathOf(kept)));
}

TEST_F(FileService, RemovingAFolderThatIsALinkRemovesOnlyTheLinkHoweverItIsSpelt) {
    if (!hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    // A slash or a dot after the name can make the system resolve the link, and a removal by the
    // raw spelling could then reach the folder behind it. Each spelling makes the link of its name
    // again, which works only if the spelling before removed it.
    for (const std::string name : {"src", "res", "Download", "webImage"})
        for (const auto& spelling : {name, name + "/", name + "//", name + "/.", files().writablePath() + name + "/"}) {
            SCOPED_TRACE(spelling);
            const auto kept = writeFile("elsewhere/" + name + "/deep/file.txt", "kept");
            fs::create_directory_symlink(dataDir / "elsewhere" / name, dataDir / name);

            EXPECT_TRUE(files().removeFolder(spelling));
            // symlink_status looks at the link itself, whereas fs::exists on the path would follow
            // it and report a dangling link as gone.
            EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir / name)));
            EXPECT_EQ(readFile(pathOf(kept)), "kept");
        }
}

TEST_F(FileService, RemovingAFolderNeverGoesThroughALinkNorLeavesTheWritableRoot) {
    if (!hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    Files service(dataDir / "package", dataDir / "user");
    const auto kept = writeFile("kept/inner/file.txt", "kept");
    fs::create_directory_symlink(dataDir / "kept", dataDir / "user/Download");

    // The first three reach the kept folder through the link, "." is the writable root itself, and
    // the rest climb out of the root, the last one only after a step into a folder.
    for (const auto* path : {"Download/inner", "Download/inner/", "Download/../Download/inner", ".", "../kept",
                             "../kept/inner/", "res/../../kept"})
        EXPECT_FALSE(service.removeFolder(path)) << path;
    EXPECT_FALSE(service.removeFolder(textOf(dataDir / "kept")));
    EXPECT_FALSE(service.removeFolder(service.writablePath()));
    EXPECT_EQ(readFile(pathOf(kept)), "kept");
    EXPECT_TRUE(fs::is_symlink(dataDir / "user/Download"));
}

TEST_F(FileService, WritingKeepsEveryByteAndTellsOfFailure) {
    const auto log = dataDir / "log.txt";
    // The length is given because the constructor would otherwise stop at the zero byte. The \r
    // and \n would show a file that was opened in text mode, where Windows changes line ends.
    const std::string bytes("a\0\r\n", 4);
    EXPECT_FALSE(appendToFile(log, bytes));
    EXPECT_FALSE(appendToFile(log, bytes));
    EXPECT_EQ(readFile(log), bytes + bytes);
    EXPECT_FALSE(replaceFile(log, ""));
    EXPECT_EQ(readFile(log), "");

#ifndef _WIN32
    // Windows has no device that is always full.
    EXPECT_EQ(appendToFile("/dev/full", bytes), std::errc::no_space_on_device);
#endif
    EXPECT_EQ(replaceFile(dataDir / "no/folder", bytes), std::errc::no_such_file_or_directory);
    // A folder cannot be made below something that is a file, so here false is the failure.
    EXPECT_FALSE(files().createFolder(textOf(log / "below")));
}

TEST_F(FileService, WhatAKilledWriteLeftIsRemovedAndNothingElse) {
    if (!support::canKill)
        GTEST_SKIP() << support::noKilling;
    // Names that come close to those of pending files, so that a clean-up with too loose a match
    // would take one of them.
    for (const auto* name : {"settings.json", "settings.json.pending", "1.3.zip.config", "a.pending-x"})
        writeFile(name, "kept");
    const auto kept = fs::directory_iterator(dataDir);
    std::set<fs::path> before(begin(kept), end(kept));
    for (const auto* name : {"settings.json", "1.3.zip"})
        support::killWhile([&] {
            PendingFile file(dataDir / name);
            file.write("partial");
            support::dieNow();
        });
    const auto killed = fs::directory_iterator(dataDir);
    // One leftover for each of the two kills; without this check the clean-up below could pass
    // with nothing to remove. A directory iterator is used up by one pass, so each look at the
    // folder makes a new one.
    EXPECT_EQ(std::distance(begin(killed), end(killed)), std::ssize(before) + 2);

    PendingFile::removeAbandoned(dataDir);
    const auto after = fs::directory_iterator(dataDir);
    EXPECT_EQ(std::set<fs::path>(begin(after), end(after)), before);
}

} // namespace
} // namespace engine
