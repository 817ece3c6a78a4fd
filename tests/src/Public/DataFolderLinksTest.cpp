#include "engine/io/Files.h"
#include "engine/io/System.h"
#include "tests/support/GameTest.h"

#include <array>

namespace brenvale {
namespace {

namespace fs = std::filesystem;

/// A player who keeps the downloaded folders elsewhere, on another disk say, with links to them in the data folder.
class LinkedFolders : public GameTest {
protected:
    static constexpr std::array<std::string_view, 4> folders{"src", "res", "Download", "webImage"};

    ~LinkedFolders() override {
        std::error_code ignored;
        fs::remove_all(elsewhere, ignored);
    }

    void linkAway() {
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
         {"src", "res", "Download"}},
        {"the repair",
         [&] {
             startGame();
             openScene("SceneLogin");
             tapText("修复游戏");
             waitForScene("SceneBattle");
         },
         {"src", "res", "Download", "webImage"}},
    };
    for (const auto& [removal, run, removed] : removals) {
        SCOPED_TRACE(removal);
        linkAway();
        run();
        for (const auto folder : folders) {
            EXPECT_EQ(engine::readFile(elsewhere / folder / "kept.txt"), "kept") << folder;
            EXPECT_EQ(fs::is_symlink(dataDir / folder), std::ranges::find(removed, folder) == removed.end()) << folder;
        }
    }
}

} // namespace
} // namespace brenvale
