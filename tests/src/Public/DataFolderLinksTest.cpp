#include "engine/io/Files.h"
#include "engine/io/System.h"
#include "tests/support/GameTest.h"

#include <array>
#include <span>

namespace brenvale {

namespace {

namespace fs = std::filesystem;

/// A player who keeps folders of the data folder elsewhere, on another disk say, with links to them in its place.
class LinkedFolders : public GameTest {
protected:
    ~LinkedFolders() override {
        std::error_code ignored;
        fs::remove_all(elsewhere, ignored);
    }

    void linkAway(std::span<const std::string_view> folders) {
        for (const auto folder : folders) {
            std::error_code ignored;
            fs::remove_all(dataDir / folder, ignored);
            fs::create_directories(elsewhere / folder);
            ASSERT_FALSE(engine::replaceFile(elsewhere / folder / "kept.txt", "kept"));
            fs::create_directory_symlink(elsewhere / folder, dataDir / folder);
        }
    }

    /// Outside the data folder, whose root keeps nothing that is not the game's.
    const fs::path elsewhere = *engine::createFreshFolder(fs::temp_directory_path() / "brenvale-elsewhere-XXXXXX");
};

TEST_F(LinkedFolders, NoRemovalEmptiesWhatAFolderLinksTo) {
    if (!engine::hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    static constexpr std::array<std::string_view, 2> content{"src", "res"};
    static constexpr std::array<std::string_view, 2> storage{"Download", "webImage"};
    const struct {
        std::string_view removal;
        std::function<void()> run;
        std::vector<std::string_view> removed;
    } removals[] = {
        {"the install check of a new build",
         [&] {
             options.versionFlag = "a later build";
             startGame();
         },
         {"src", "res"}},
        {"the recovery after a failed start",
         [&] {
             writeFile(".failed-start", "a failure\n");
             startGame();
         },
         {"src", "res"}},
        // The storage folders, which a start refuses as links, have become links while the game runs.
        {"the repair",
         [&] {
             startGame();
             linkAway(storage);
             openScene("SceneLogin");
             tapText("修复游戏");
             waitForScene("SceneBattle");
         },
         {"src", "res", "Download", "webImage"}},
    };
    for (const auto& [removal, run, removed] : removals) {
        SCOPED_TRACE(removal);
        linkAway(content);
        run();
        for (const auto folder : {"src", "res", "Download", "webImage"}) {
            if (!fs::exists(elsewhere / folder))
                continue;
            EXPECT_EQ(engine::readFile(elsewhere / folder / "kept.txt"), "kept") << folder;
            EXPECT_EQ(fs::is_symlink(dataDir / folder), std::ranges::find(removed, folder) == removed.end()) << folder;
        }
    }
}

TEST_F(LinkedFolders, AStartRefusesALinkedStorageFolderBeforeItRemovesAnything) {
    if (!engine::hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    for (const std::string_view folder : {"Download", "webImage"}) {
        SCOPED_TRACE(folder);
        linkAway(std::array{folder});
        // Names that the game's own unfinished writes and unpackings bear, and a start that is to set the downloaded
        // content aside.
        writeFile(engine::textOf(elsewhere / folder / "thesis.docx.pending-a1B2c3"), "mine");
        writeFile(engine::textOf(elsewhere / folder / ".unpacking-backup/placing.json"),
                  R"({"folders":[],"files":[]})");
        writeFile(".failed-start", "a failure\n");
        writeFile("res/downloaded.txt", "downloaded");

        EXPECT_ERROR(launchGame(), fmt::format("has a {} that is a link", folder));
        EXPECT_EQ(engine::readFile(elsewhere / folder / "thesis.docx.pending-a1B2c3"), "mine");
        EXPECT_TRUE(fs::exists(elsewhere / folder / ".unpacking-backup/placing.json"));
        EXPECT_TRUE(fs::exists(dataDir / "res/downloaded.txt") && fs::exists(dataDir / ".failed-start"));
        fs::remove(dataDir / folder);
    }
}

} // namespace
} // namespace brenvale
