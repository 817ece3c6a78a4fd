#include "engine/io/Files.h"
#include "tests/support/UpdateTest.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;
using support::zipArchive;

class DeveloperUnpacking : public UpdateTest {
protected:
    DeveloperUnpacking() { publish({}); }

    void enter() {
        startGame();
        openScene("SceneTest3");
    }

    /// Presses the unpack button for the packages' folder's test archive, and answers whether it was unpacked.
    bool unpack(const std::string& archive) {
        writeFile("Download/xxxx.zip", archive);
        const auto answers = [this] { return timesPrinted("解压完毕") + timesPrinted("解压失败"); };
        const int unpacked = timesPrinted("解压完毕"), before = answers();
        tap("buttonTest4");
        waitUntil([&] { return answers() > before; }, 0s);
        return timesPrinted("解压完毕") > unpacked;
    }
};

TEST_F(DeveloperUnpacking, KeepsTheArchivesPathsAndRefusesOnlyWhatTheArchiveRulesRefuse) {
    const auto victim = writeFile("elsewhere/victim.txt", "victim");
    const auto plan = R"({"folders": [], "files": [[0, "../elsewhere/victim.txt", false]]})";
    enter();
    // The names of the settings and the marks are the data folder root's alone, and collide with nothing here.
    const std::vector<support::ZipEntry> unpacked{
        {"notes.txt", "notes"}, {"docs/说明.txt", "说明"},      {"res/a.png", "a"},
        {"settings.json", "s"}, {"settings.json.damaged", "d"}, {".hidden", "h"}};
    EXPECT_TRUE(unpack(zipArchive(unpacked)));
    for (const auto& [name, content, isLink, statedSize] : unpacked)
        EXPECT_EQ(engine::readFile(dataDir / "Download" / pathOf(name)), content) << name;

    const std::vector<support::ZipEntry> refused[] = {
        {{"../escaped.txt", "x"}},
        {{"nul.txt", "x"}},
        {{"res/COM0", "x"}},
        {{.name = "door", .content = "..", .isLink = true}},
        {{"Notes.txt", "x"}, {"notes.txt", "x"}},
        {{"docs", "x"}, {"docs/a.txt", "x"}},
        {{".unpacking-abcdef/placing.json", plan}},
        {{"res/.unpacking-abcdef/placing.json", plan}},
    };
    for (const auto& archive : refused)
        EXPECT_FALSE(unpack(zipArchive(archive))) << archive.front().name;
    EXPECT_FALSE(fs::exists(dataDir / "escaped.txt"));

    startGame();
    EXPECT_EQ(engine::readFile(pathOf(victim)), "victim");
}

TEST_F(DeveloperUnpacking, NeverUnpacksIntoAPackagesFolderThatIsALink) {
    if (!engine::hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    enter();
    fs::remove_all(dataDir / "Download");
    fs::create_directory(dataDir / "elsewhere");
    fs::create_directory_symlink(dataDir / "elsewhere", dataDir / "Download");
    EXPECT_FALSE(unpack(zipArchive({{"res/notes.txt", "notes"}})));
    EXPECT_TRUE(printed("Download/ leads through a link"));
    EXPECT_FALSE(fs::exists(dataDir / "elsewhere/res"));
    // The download button tells its failure with a code, as every other failure of a download does.
    tap("buttonTest3");
    EXPECT_TRUE(printed("错误回调\t1\t") && printed("xxxx.zip leads through a link"));
}

} // namespace
} // namespace brenvale
