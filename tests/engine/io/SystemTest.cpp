/*
 * Checks the probe that tells whether files can be made in a folder, and LockedFile, which locks a
 * file for as long as the object lives and tells through outcome() how that went. Its append()
 * returns an error, so false means written, and its read() takes the greatest length the caller
 * accepts. A file that was refused must give no contents, take no bytes and leave alone whatever a
 * link leads to.
 */
#include "engine/io/System.h"
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;
using Outcome = LockedFile::Outcome;

using SystemCalls = EngineTest;

TEST_F(SystemCalls, AProbeOfAFolderLeavesNothingBehind) {
    fs::create_directory(dataDir / "probed");
    EXPECT_TRUE(canCreateFilesIn(dataDir / "probed"));
    EXPECT_TRUE(fs::is_empty(dataDir / "probed"));
    EXPECT_FALSE(canCreateFilesIn(dataDir / "missing"));
    EXPECT_FALSE(canCreateFilesIn(pathOf(writeFile("file", ""))));
}

TEST_F(SystemCalls, AFileIsLockedByOneHolderAtATimeUntilItLetsGo) {
    const auto path = dataDir / "mark";
    {
        const LockedFile first(path);
        ASSERT_EQ(first.outcome(), Outcome::Locked) << first.error().message();
        EXPECT_EQ(first.read(10), "");
        EXPECT_FALSE(first.append("mark\n"));
        EXPECT_FALSE(first.append("ed\n"));
        // Even the same process is kept out, so the lock must belong to the open file and not to
        // the process.
        EXPECT_EQ(LockedFile(path).outcome(), Outcome::HeldElsewhere);
        // The 5 bytes of the first append and the 3 of the second make 8, which just fits. With 7
        // there is no answer at all rather than a cut one.
        EXPECT_EQ(first.read(8), "mark\ned\n");
        EXPECT_EQ(first.read(7), std::nullopt) << "longer than asked for";
    }
    const LockedFile again(path);
    EXPECT_EQ(again.outcome(), Outcome::Locked);
    EXPECT_EQ(again.read(100), "mark\ned\n");

    const LockedFile nowhere(dataDir / "missing/mark");
    EXPECT_EQ(nowhere.outcome(), Outcome::Failed);
    EXPECT_TRUE(nowhere.error());
}

TEST_F(SystemCalls, ALockedFileIsNeverALinkAFolderOrOneOfSeveralNames) {
    const auto mine = writeFile("mine.txt", "mine");
    std::vector<fs::path> refused{dataDir / "folder"};
    fs::create_directory(refused.back());
    refused.push_back(dataDir / "second name");
    // Gives one file two names, so an append under the second would change mine.txt.
    fs::create_hard_link(pathOf(mine), refused.back());
    if (hasLinks) {
        refused.push_back(dataDir / "link");
        fs::create_symlink(pathOf(mine), refused.back());
        refused.push_back(dataDir / "dangling link");
        fs::create_symlink(dataDir / "made through the link", refused.back());
        refused.push_back(dataDir / "folder link");
        fs::create_directory_symlink(dataDir / "folder", refused.back());
    }
#ifndef _WIN32
    refused.push_back(dataDir / "pipe");
    // Opening a pipe can wait for somebody at the other end, so this one also shows that the
    // refusal comes without waiting.
    ASSERT_EQ(mkfifo(refused.back().c_str(), 0600), 0);
#endif
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        // The names carry the expectation: here those that end in "link" are symbolic links and
        // the others are not, so a new case must be named to match.
        EXPECT_EQ(isLink(path), textOf(path.filename()).ends_with("link"));
        const LockedFile file(path);
        EXPECT_EQ(file.outcome(), Outcome::NotAPlainFile) << file.error().message();
        EXPECT_EQ(file.read(100), std::nullopt);
        EXPECT_TRUE(file.append("through"));
    }
    EXPECT_EQ(readFile(pathOf(mine)), "mine");
    EXPECT_FALSE(fs::exists(dataDir / "made through the link"));
    EXPECT_TRUE(fs::is_empty(dataDir / "folder"));
}

} // namespace
} // namespace engine
