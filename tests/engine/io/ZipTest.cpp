#include "engine/io/Zip.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Killed.h"
#include "tests/support/ZipArchive.h"

#include <fstream>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;
using support::zipArchive;

class Zip : public EngineTest {
protected:
    using Listing = std::map<std::string, std::string>;

    Zip() {
        writeFile("world/root/res/old.txt", "old");
        writeFile("world/root/res/kept.txt", "kept");
    }

    void unpack(std::string_view archive, bool cancelled = false) {
        unzip(pathOf(writeFile("package.zip", archive)), world / "root/", [=] { return cancelled; });
    }

    /// Every path in and beside the destination, with the contents of the files.
    [[nodiscard]] Listing listing() const {
        Listing listing;
        for (const auto& entry : fs::recursive_directory_iterator(world))
            listing[textOf(entry.path().lexically_relative(world))] = entry.is_regular_file() ? readFile(entry) : "";
        return listing;
    }

    const fs::path world = dataDir / "world";
};

TEST_F(Zip, UnpacksOverWhatIsThere) {
    unpack(
        zipArchive({{"res/"}, {"res/old.txt", "new"}, {"./src/a/b.lua", "first"}, {"src/a/b.lua", "b"}, {"src/none"}}));
    EXPECT_EQ(listing(), (Listing{{"root", ""},
                                  {"root/res", ""},
                                  {"root/res/kept.txt", "kept"},
                                  {"root/res/old.txt", "new"},
                                  {"root/src", ""},
                                  {"root/src/a", ""},
                                  {"root/src/a/b.lua", "b"},
                                  {"root/src/none", ""}}));
}

TEST_F(Zip, PlacesOnlyWhatLiesWithinTheNamedFolders) {
    const std::vector<std::string> within{"res", "src"};
    const auto unpackWithin = [&](const support::ZipEntry& last) {
        const auto archive = writeFile("package.zip", zipArchive({{"res/"}, {"src/a.lua", "a"}, last}));
        unzip(
            pathOf(archive), world / "root/", [] { return false; }, within);
    };
    const auto before = listing();
    for (const auto* outside : {"资源/说明.txt", "resources/a.txt", "res", "a.txt"}) {
        EXPECT_ERROR(unpackWithin({outside, "x"}), fmt::format("{} lies outside res and src", outside));
        EXPECT_EQ(listing(), before) << outside;
    }
    unpackWithin({"res/说明.txt", "说明"});
    EXPECT_EQ(readFile(world / pathOf("root/res/说明.txt")), "说明");
}

#ifdef _WIN32
constexpr bool platformHasDrives = true;
#else
constexpr bool platformHasDrives = false;
#endif

TEST_F(Zip, AHostileOrDamagedArchiveChangesNothing) {
    const auto after = [](support::ZipEntry last) {
        return zipArchive({{"res/old.txt", "new"}, {"src/deep/new.txt", "new"}, last});
    };
    const auto sound = after({"res/last.txt", "checked"});
    auto altered = sound;
    altered[altered.find("checked")] = 'C';

    std::vector<std::pair<std::string, std::string>> cases = {
        {after({"../escaped", "x"}), "outside the folder"},
        {after({"res/../../escaped", "x"}), "outside the folder"},
        {after({"..\\escaped", "x"}), "outside the folder"},
        {after({textOf(world / "escaped"), "x"}), "outside the folder"},
        {after({.name = "res/door", .content = "../..", .isLink = true}), "neither a file nor a folder"},
        {after({"res", "x"}), "a folder stands in the place"},
        {after({".", "x"}), "a folder stands in the place"},
        {after({"res/kept.txt/below", "x"}), "kept.txt"},
        // On Windows the name of a drive begins a path of its own.
        {after({"C:/x", "x"}), platformHasDrives ? "outside the folder" : "\":\""},
        {after({.name = "bomb", .content = "x", .statedSize = 0xf000'0000}), "too large"},
        {after({.name = "longer", .content = "more than stated", .statedSize = 4}), "damaged"},
        {after({.name = "shorter", .content = "less", .statedSize = 40}), "damaged"},
        {altered, "damaged"},
        {sound.substr(0, sound.size() - 30), "not a zip archive"},
        {"<html>", "not a zip archive"},
        {"", "not a zip archive"},
    };
    if (hasLinks) {
        fs::create_directory_symlink(world, world / "root/link");
        cases.emplace_back(after({"link/escaped", "x"}), "through a link");
    }
    const auto before = listing();
    for (const auto& [archive, reason] : cases) {
        EXPECT_ERROR(unpack(archive), reason);
        EXPECT_EQ(listing(), before) << reason;
    }
    EXPECT_ERROR(unpack(sound, true), "cancelled");
    EXPECT_EQ(listing(), before);
}

TEST_F(Zip, AKillWhileStagingOrPlacingIsTakenBackByTheNextRun) {
    if (!support::canKill)
        GTEST_SKIP() << support::noKilling;
    // Enough files that placing them takes a while; the first replaces one that is there.
    std::vector<support::ZipEntry> entries{{"res/old.txt", "new"}};
    for (int file = 0; file < 100; ++file)
        entries.push_back({fmt::format("src/{}/{}.lua", file % 7, file), std::string(100, 'x')});
    const auto archive = pathOf(writeFile("package.zip", zipArchive(entries)));
    const auto before = listing();
    const auto takeBack = [&] {
        fs::remove_all(world / "root/src");
        writeFile("world/root/res/old.txt", "old");
    };
    unzip(archive, world / "root", [] { return false; });
    const auto after = listing();
    takeBack();

    const auto sourceFiles = [](const Listing& listing) {
        return std::ranges::count_if(listing, [](const auto& path) { return path.first.starts_with("root/src/"); });
    };
    int halfPlaced = 0;
    for (int kill = 0; kill < 6; ++kill) {
        SCOPED_TRACE(kill);
        int staged = 0;
        const auto dieHalfWay = [&] {
            if (++staged == 50)
                support::dieNow();
            return false;
        };
        const auto placingHasBegun = [&] { return std::ifstream(world / "root/res/old.txt").get() == 'n'; };
        if (kill % 2 == 0)
            support::killWhile([&] { unzip(archive, world / "root", dieHalfWay); });
        else
            support::killWhile([&] { unzip(archive, world / "root", [] { return false; }); }, placingHasBegun);
        const auto killed = listing();
        const bool isHalfPlaced = killed.at("root/res/old.txt") == "new" && sourceFiles(killed) < sourceFiles(after);
        halfPlaced += isHalfPlaced;

        // A kill that came only after the unpacking had ended leaves the whole package.
        undoCutShortUnpacking(world / "root");
        if (kill % 2 == 0 || isHalfPlaced)
            EXPECT_EQ(listing(), before);
        else
            EXPECT_THAT(listing(), testing::AnyOf(before, after));
        takeBack();
    }
    EXPECT_GT(halfPlaced, 0) << "no kill came in the middle of placing";
}

} // namespace
} // namespace engine
