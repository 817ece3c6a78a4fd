/*
 * Checks that unpacking an archive either places all of it or changes nothing, and that a run
 * killed midway is taken back by the next one. The tests build archives in memory, unpack them
 * into world/root and compare listings of everything in world, so a file that escapes the
 * destination shows as well as one that is lost. unzip() first stages the new files and then
 * renames them into place, keeping a plan and the replaced files in a scratch folder;
 * undoCutShortUnpacking() reads that plan after a kill. The later tests plant such plans by hand
 * to see which of them it refuses.
 */
#include "engine/io/Zip.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Killed.h"
#include "tests/support/ZipArchive.h"

#include <array>
#include <map>
#include <ranges>

namespace engine {
namespace {

namespace fs = std::filesystem;
using support::zipArchive;

class Zip : public EngineTest {
protected:
    using Listing = std::map<std::string, std::string>;

    /// The destination is the data folder's root, where the settings and the marks lie.
    Zip() {
        // The new root counts from the restart on, so the files of the destination are written
        // after it.
        setup.writableRoot = world / "root";
        restart();
        writeFile("world/root/res/old.txt", "old");
        writeFile("world/root/res/kept.txt", "kept");
    }

    // The archive is written beside world and not in it, so it never shows in a listing.
    void unpack(std::string_view archive, bool cancelled = false) {
        unzip(pathOf(writeFile("package.zip", archive)), world / "root/", [=] { return cancelled; });
    }

    /// Every path in and beside the destination, with the contents of the files.
    [[nodiscard]] Listing listing() const {
        Listing listing;
        // The iterator does not enter linked folders, so a link that points at world itself is one
        // entry and no endless walk. A folder is listed with empty contents, and a link to a file
        // with the contents of its target.
        for (const auto& entry : fs::recursive_directory_iterator(world))
            listing[textOf(entry.path().lexically_relative(world))] = entry.is_regular_file() ? readFile(entry) : "";
        return listing;
    }

    const fs::path world = dataDir / "world";
};

TEST_F(Zip, UnpacksOverWhatIsThere) {
    // Two entries name src/a/b.lua, once with ./ before it, and the later one wins. The folders
    // src and src/a have no entry of their own and are made for the file, while kept.txt, which
    // the archive does not name, stays.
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
    // The entry under test comes last, after two good ones, so a check made while placing would
    // already have left src/a.lua behind.
    const auto unpackWithin = [&](const support::ZipEntry& last) {
        const auto archive = writeFile("package.zip", zipArchive({{"res/"}, {"src/a.lua", "a"}, last}));
        unzip(
            pathOf(archive), world / "root/", [] { return false; }, within);
    };
    const auto before = listing();
    // Folders are compared by whole names: resources/a.txt begins with the letters of res but lies
    // outside it, and so does a file that is itself called res.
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
    // The first entry would replace old.txt and the second would add folders, so the listing
    // changes if anything is placed before the last entry has been checked.
    const auto after = [](support::ZipEntry last) {
        return zipArchive({{"res/old.txt", "new"}, {"src/deep/new.txt", "new"}, last});
    };
    const auto sound = after({"res/last.txt", "checked"});
    // The helper stores contents as they are, so the text can be found in the archive. Changing
    // one of its letters leaves every name and size right, and only the checksum can tell.
    auto altered = sound;
    altered[altered.find("checked")] = 'C';

    // An entry called res stands in an archive of its own, since after() also has files below res
    // and would clash with it inside the archive. The sizes stated for the last entry are wrong in
    // both directions, 4 for 16 bytes and 40 for 4, and the bomb has to be refused by its stated
    // size alone. Cutting off 30 bytes takes the end record of the zip, which is 22 bytes long,
    // and with it the way to the list of entries.
    std::vector<std::pair<std::string, std::string>> cases = {
        {after({"../escaped", "x"}), "outside the folder"},
        {after({"res/../../escaped", "x"}), "outside the folder"},
        {after({"..\\escaped", "x"}), "outside the folder"},
        {after({textOf(world / "escaped"), "x"}), "outside the folder"},
        {after({.name = "res/door", .content = "../..", .isLink = true}), "neither a file nor a folder"},
        {zipArchive({{"res", "x"}}), "a folder stands in the place"},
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
    std::vector<support::ZipEntry> many;
    // One entry more than the limit allows.
    for (int file = 0; file < 65536; ++file)
        many.push_back({fmt::format("res/{}", file)});
    cases.emplace_back(zipArchive(many), "more than 65535 entries");
    if (hasLinks) {
        fs::create_directory_symlink(world, world / "root/link");
        cases.emplace_back(after({"link/escaped", "x"}), "through a link");
        // Placing sets aside only a plain file, the one kind that it puts back.
        fs::create_symlink(world / "root/res/kept.txt", world / "root/res/linked.txt");
        cases.emplace_back(after({"res/linked.txt", "x"}), "a link or another kind of file stands in the place");
    }
    // Taken after the links are made, so that they belong to what must not change.
    const auto before = listing();
    for (const auto& [archive, reason] : cases) {
        EXPECT_ERROR(unpack(archive), reason);
        EXPECT_EQ(listing(), before) << reason;
    }
    // The archive is the good one, so only the cancelling can be the reason.
    EXPECT_ERROR(unpack(sound, true), "cancelled");
    EXPECT_EQ(listing(), before);
}

TEST_F(Zip, NamesThatWindowsTreatsSpeciallyOrThatTheGameKeepsForItselfAreRefused) {
    // A device name counts in any case, before any extension, as a folder and with a superscript
    // digit, which is what \xc2\xb9 and \xc2\xb2 are in UTF-8. Settings and marks are refused at
    // the root, but the names of scratch folders and pending files are refused in every folder,
    // because a clean-up could take such a file for its own leftover.
    const std::pair<std::string, std::string_view> refused[] = {
        {"res/con.png", "device"},
        {"res/CON", "device"},
        {"res/nul.txt", "device"},
        {"res/aux", "device"},
        {"src/Prn.tar.lua", "device"},
        {"res/com1.png", "device"},
        {"res/LPT9", "device"},
        {"res/com\xc2\xb9", "device"},
        {"res/COM0", "device"},
        {"res/lpt0.txt", "device"},
        {"res/Lpt\xc2\xb2.png", "device"},
        {"res/con .png", "device"},
        {"res/conout$", "device"},
        {"res/nul/a.png", "device"},
        {"res/a.", "dot or a space"},
        {"res/a ", "dot or a space"},
        {"res/folder./a.png", "dot or a space"},
        {"res/a\nb", "control character"},
        {"res/a\x01", "control character"},
        {"res/a\x7f", "control character"},
        {"res/a<b", "forbids"},
        {"res/a>b", "forbids"},
        {"res/a\"b", "forbids"},
        {"res/a|b", "forbids"},
        {"res/a?b", "forbids"},
        {"res/a*b", "forbids"},
        {"res/SETTIN~1.JSO", "short name"},
        {".brenvale", "keeps for itself"},
        {".failed-start", "keeps for itself"},
        {".start-2", "keeps for itself"},
        {"settings.json", "keeps for itself"},
        {"Settings.JSON", "keeps for itself"},
        // A long s is an s to a disk that ignores case.
        {"\u017fettings.json", "keeps for itself"},
        {"settings.json.damaged", "keeps for itself"},
        {".unpacking-abcdef/placing.json", "keeps for itself"},
        {".Unpacking-abcdef/", "keeps for itself"},
        {"./.unpacking-abcdef/placing.json", "keeps for itself"},
        {"Download/.unpacking-abcdef/placing.json", "keeps for itself"},
        {"res/.unpacking-abcdef/old0", "keeps for itself"},
        {"res/a.png.pending-abcdef", "keeps for itself"},
        {"Download/1.3.zip.pending-abcdef", "keeps for itself"},
    };
    const auto before = listing();
    for (const auto& [name, reason] : refused) {
        // The message must hold both the name and the reason, so that a refusal of another entry
        // or for another cause does not pass.
        EXPECT_THAT(
            [&] {
                unpack(zipArchive({{"res/first.txt", "x"}, {name, "x"}}));
            },
            testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(reason))))
            << name;
        EXPECT_EQ(listing(), before) << name;
    }

    // Their neighbours are ordinary names.
    const std::vector<support::ZipEntry> ordinary{{"res/console.png", "a"},   {"res/com10", "b"},   {"res/lpt", "c"},
                                                  {"res/.hidden", "d"},       {"res/a.b.png", "e"}, {"res/~a~b", "f"},
                                                  {"src/settings.json", "g"}, {"res/.start", "h"}};
    // Each lies one step away from a refused name: com10 has two digits, lpt has none, and
    // settings.json is not at the root here.
    unpack(zipArchive(ordinary));
    for (const auto& [name, content, isLink, statedSize] : ordinary)
        EXPECT_EQ(readFile(world / "root" / pathOf(name)), content);

    // The names of the settings and the marks belong to the data folder's root alone.
    const std::vector<support::ZipEntry> belowTheRoot{
        {".brenvale", "a"}, {"settings.json", "b"}, {"settings.json.damaged", "c"}, {".failed-start", "d"}};
    // Entry names are relative to the destination, so settings.json, refused above, is accepted
    // here: what counts is where the file would end up and not how the archive spells it.
    unzip(pathOf(writeFile("package.zip", zipArchive(belowTheRoot))), world / "root/Download", [] { return false; });
    for (const auto& [name, content, isLink, statedSize] : belowTheRoot)
        EXPECT_EQ(readFile(world / "root/Download" / pathOf(name)), content);
}

TEST_F(Zip, TwoSpellingsOfOneNameOrAFileWhereAFolderMustBeAreRefusedBeforePlacing) {
    const auto composedE = "res/\u00e9.png", decomposedE = "res/e\u0301.png";
    const struct {
        std::string first, second, refusal;
    } refused[] = {
        {"res/A.png", "res/a.png", "res/A.png and res/a.png spell one name in two ways"},
        {composedE, decomposedE, fmt::format("{} and {} spell one name", composedE, decomposedE)},
        {"res/\u00c9.png", decomposedE, "spell one name"},
        {"res/Stra\u00dfe.png", "res/STRASSE.png", "spell one name"},
        {"res/\u041a\u0430\u0440\u0442\u0430.png", "res/\u043a\u0430\u0440\u0442\u0430.png", "spell one name"},
        {"res/\ud55c.png", "res/\u1112\u1161\u11ab.png", "spell one name"},
        {"res/\u212a.png", "res/k.png", "spell one name"},
        // A Greek iota below folds into a letter of its own after the accents are in their order.
        {"res/\u1f80.png", "res/\u03b1\u0345\u0313.png", "spell one name"},
        {"res/A/x.png", "res/a/y.png", "res/A/x.png and res/a/y.png spell one folder in two ways"},
        {"Res/", "res/a.png", "spell one folder"},
        {"res/A", "res/a/b", "spell one name"},
        {"res/a", "res/a/b", "res/a is a file, but res/a/b needs a folder in its place"},
        {"res/a/b", "res/a", "res/a is a file, but res/a/b needs a folder in its place"},
        {"res/a/", "res/a", "res/a is a file, but res/a/ needs a folder in its place"},
        {"res/a", "./res/a/", "res/a is a file, but ./res/a/ needs a folder in its place"},
    };
    // A name with a slash at its end becomes a folder; any other becomes a file that holds its own
    // name, so its contents tell which entry was placed.
    const auto entry = [](const std::string& name) {
        return name.ends_with('/') ? support::ZipEntry{name} : support::ZipEntry{name, name};
    };
    const auto before = listing();
    for (const auto& [first, second, refusal] : refused) {
        EXPECT_ERROR(unpack(zipArchive({{"res/first.txt", "x"}, entry(first), entry(second)})), refusal);
        EXPECT_EQ(listing(), before) << refusal;
    }

    // Names that differ in a letter or an accent, and one spelled alike twice, are no clash.
    const std::vector<std::string> distinct{"res/a.png",    "./res/a.png",    "res/a.jpg",  "res/e.png",
                                            composedE,      "res/\u00e8.png", "res/ab",     "res/a/",
                                            "res/a/b",      "res/\u1f00.png", "src/a.lua",  "res/\u5730\u56fe.png",
                                            "res/\u5730/a", "res/\uc548.png", "res/ss.png", "res/\u03c3.png"};
    std::vector<support::ZipEntry> entries;
    std::ranges::transform(distinct, std::back_inserter(entries), entry);
    unpack(zipArchive(entries));
    // The first two names are one place, which holds the contents of the second. The loop below
    // therefore leaves out both, and it also leaves out the folder, which has no contents to read.
    EXPECT_EQ(readFile(world / "root/res/a.png"), "./res/a.png") << "the later of two alike wins";
    for (const auto& name :
         distinct | std::views::drop(2) | std::views::filter([](auto& name) { return !name.ends_with('/'); }))
        EXPECT_EQ(readFile(world / "root" / pathOf(name)), name);
}

/// A placing plan as a run that was cut short would have left it, in a scratch folder of the destination.
class CutShortPlan : public Zip {
protected:
    // The victim lies in world but outside root, so a plan that reaches it changes the listing.
    CutShortPlan() { writeFile("world/victim/a.txt", "victim"); }

    // The plan and the one old file it can refer to; planting again writes over both.
    void plant(const nlohmann::json& plan, const std::string& scratch = ".unpacking-abcdef") {
        writeFile("world/root/" + scratch + "/placing.json", plan.dump());
        writeFile("world/root/" + scratch + "/old0", "planted");
    }

    // Each file in a plan is a number, a path and whether it replaced another. With true, the old
    // file of that number goes back to the path; with false, the file at the path was new and is
    // removed. The empty list is spelled json::array() because empty braces would give null.
    static nlohmann::json filesOnly(const std::string& path, bool replaces) {
        return {{"folders", nlohmann::json::array()}, {"files", {{0, path, replaces}}}};
    }
};

TEST_F(CutShortPlan, APlanThatLeadsOutsideItsFolderOrThroughALinkIsRefusedAndLogged) {
    const auto victim = textOf(world / "victim/a.txt");
    // With false, the danger is that the named file is deleted; with true, that it is overwritten
    // with the planted text. In the last row a good file comes before the bad one, and kept.txt
    // must survive, so the whole plan is checked before its first step is undone.
    std::vector<std::pair<nlohmann::json, std::string_view>> cases = {
        {filesOnly("../victim/a.txt", false), "outside the folder"},
        {filesOnly("../victim/a.txt", true), "outside the folder"},
        {filesOnly("res/../../victim/a.txt", false), "outside the folder"},
        {filesOnly(victim, false), "outside the folder"},
        {filesOnly("res/kept.txt/..", false), "outside the folder"},
        {filesOnly("res/", false), "names no file"},
        {filesOnly(".", true), "names no file"},
        {filesOnly("settings.json", false), "keeps for itself"},
        {filesOnly("res/con.txt", false), "device"},
        {{{"folders", {"../victim/empty"}}, {"files", nlohmann::json::array()}}, "outside the folder"},
        {{{"folders", {"res"}}, {"files", {{0, "res/kept.txt", false}, {1, "../victim/a.txt", false}}}},
         "outside the folder"},
    };
    if (hasLinks) {
        fs::create_directory_symlink(world / "victim", world / "root/link");
        cases.emplace_back(filesOnly("link/a.txt", false), "through a link");
        cases.emplace_back(filesOnly("link/a.txt", true), "through a link");
        cases.emplace_back(filesOnly("./link/b.txt", true), "through a link");
    }
    // An empty folder could be removed without a trace of trouble, so this one gives the plan that
    // names it something to destroy.
    fs::create_directory(world / "victim/empty");
    const auto before = listing();
    for (const auto& [plan, reason] : cases) {
        SCOPED_TRACE(plan.dump());
        plant(plan);
        undoCutShortUnpacking(world / "root");
        // The listing was taken before the plan was planted, so a refused plan must also go,
        // together with its scratch folder.
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(printed("cannot be taken back")) << "the refusal is logged";
        EXPECT_EQ(timesPrinted(reason), 1);
        // Emptied for each case, or the count of one would include the lines of those before.
        console.clear();
    }
}

TEST_F(CutShortPlan, APlanPutsBackOnlyAPlainFileWithinItsFoldersAndNamesNoMorePathsThanAPackageCan) {
    // 65536 folders and one file make 65537 paths, over the limit of 65535.
    auto tooManyPaths = filesOnly("res/a.txt", false);
    for (int folder = 0; folder < 65536; ++folder)
        tooManyPaths["folders"].push_back(fmt::format("res/{}", folder));
    // Names a single path but holds 300000 further numbers, so counting paths alone would not stop
    // it.
    auto tooManyValues = filesOnly("res/a.txt", false);
    tooManyValues["files"][0].insert(tooManyValues["files"][0].end(), 300'000, 0);
    const auto folderOfMine = [&](const fs::path& old) {
        fs::create_directory(old);
        writeFile(textOf(old.lexically_relative(dataDir) / "a.txt"), "mine");
    };
    const auto linkOutside = [&](const fs::path& old) { fs::create_directory_symlink(world / "victim", old); };
    const auto plain = [](const fs::path&) {};
    // The folders that a package may fill. With them given, a plan that names Download, or src
    // itself as a file, is refused although both lie within the root.
    const std::vector<std::string> content{"src", "res"};
    struct Case {
        nlohmann::json plan;
        std::function<void(const fs::path&)> makeOld;
        std::string_view reason;
    };
    std::vector<Case> cases = {
        {filesOnly("Download", true), plain, "Download lies outside src and res"},
        {filesOnly("src", false), plain, "src lies outside src and res"},
        {{{"folders", {"webImage"}}, {"files", nlohmann::json::array()}}, plain, "lies outside src and res"},
        {tooManyPaths, plain, "more than 65535 paths"},
        {tooManyValues, plain, "more than"},
    };
    fs::create_directory(world / "root/Download");
    const auto before = listing();
    // The planted old file is removed and plain puts nothing in its place, so only the plan itself
    // can be the cause of the refusal.
    for (const auto& [plan, makeOld, reason] : cases) {
        SCOPED_TRACE(reason);
        plant(plan);
        const auto old = world / "root/.unpacking-abcdef/old0";
        fs::remove(old);
        makeOld(old);
        undoCutShortUnpacking(world / "root", {}, content);
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(timesPrinted("cannot be taken back"), 1);
        EXPECT_TRUE(printed(reason));
        console.clear();
    }

    // Placing sets aside only plain files, so a folder or a link in the place of one is no scratch folder of its, and
    // stays as it is, followed nowhere.
    std::vector<std::function<void(const fs::path&)>> notPlacings{folderOfMine};
    if (hasLinks)
        notPlacings.emplace_back(linkOutside);
    // Unlike a refused plan above, a scratch folder whose old0 is no plain file must stay with all
    // it holds and without a word in the log. Each round therefore clears it away itself;
    // remove_all deletes a link and not what it points to.
    for (const auto& makeOld : notPlacings) {
        plant(filesOnly("res/evil", true));
        const auto old = world / "root/.unpacking-abcdef/old0";
        fs::remove(old);
        makeOld(old);
        const auto planted = listing();
        undoCutShortUnpacking(world / "root", {}, content);
        EXPECT_EQ(listing(), planted);
        EXPECT_FALSE(printed("cut short"));
        fs::remove_all(world / "root/.unpacking-abcdef");
    }

    // What placing did set aside goes back.
    plant(filesOnly("res/kept.txt", true));
    undoCutShortUnpacking(world / "root", {}, content);
    EXPECT_EQ(readFile(world / "root/res/kept.txt"), "planted");
}

TEST_F(CutShortPlan, AScratchFolderThatIsALinkOrHoldsOneIsNeverFollowedAndStays) {
    if (!hasLinks)
        GTEST_SKIP() << "Windows lets only some users make links";
    const auto plan = nlohmann::json{{"folders", nlohmann::json::array()}, {"files", {{0, "res/kept.txt", false}}}};
    writeFile("world/elsewhere/placing.json", plan.dump());
    writeFile("world/elsewhere/old0", "planted");

    // Placing makes neither, so neither is the game's to take back or to remove.
    fs::create_directory_symlink(world / "elsewhere", world / "root/.unpacking-abcdef");
    // Two separate cases: here the scratch folder is itself a link to a folder with a complete
    // plan, and below it is a real folder whose placing.json is the link. Had either plan been
    // followed, kept.txt would be gone, as its entry says it replaced nothing.
    auto before = listing();
    undoCutShortUnpacking(world / "root");
    EXPECT_EQ(listing(), before);
    EXPECT_TRUE(fs::is_symlink(world / "root/.unpacking-abcdef"));
    fs::remove(world / "root/.unpacking-abcdef");

    writeFile("world/root/.unpacking-abcdef/old0", "planted");
    fs::create_symlink(world / "elsewhere/placing.json", world / "root/.unpacking-abcdef/placing.json");
    before = listing();
    undoCutShortUnpacking(world / "root");
    EXPECT_EQ(listing(), before);
}

TEST_F(CutShortPlan, OnlyAFolderThatPlacingCanHaveLeftIsTakenForAScratchFolder) {
    // The suffix must be six letters or digits: notes has five, abcdefg seven, and abc-ef a
    // hyphen. The fourth folder has a fitting name but holds a file that placing never makes, and
    // that alone must keep it.
    const auto plan = filesOnly("res/kept.txt", false).dump();
    // A player's folders of names like a scratch folder's, and a scratch folder that holds a player's file.
    for (const auto* file : {".unpacking-notes/placing.json", ".unpacking-abcdefg/placing.json",
                             ".unpacking-abc-ef/placing.json", ".unpacking-abcdef/notes.txt"})
        writeFile(textOf(pathOf("world/root") / pathOf(file)), plan);
    writeFile("world/root/.unpacking-abcdef/placing.json", plan);
    const auto before = listing();
    undoCutShortUnpacking(world / "root");
    EXPECT_EQ(listing(), before);
    EXPECT_FALSE(printed("cut short"));

    // What staging and placing leave, and what they leave while they write.
    fs::remove(world / "root/.unpacking-abcdef/notes.txt");
    // Numbered new and old files and half-written ones with a pending suffix are leftovers of a
    // real run, so they must not keep the folder from being recognised once notes.txt is gone.
    for (const auto* file : {"new12", "old3", "new4.pending-Ab12Cd", "placing.json.pending-Ab12Cd"})
        writeFile(textOf(pathOf("world/root/.unpacking-abcdef") / file), "x");
    undoCutShortUnpacking(world / "root");
    EXPECT_FALSE(fs::exists(world / "root/.unpacking-abcdef"));
    EXPECT_FALSE(fs::exists(world / "root/res/kept.txt")) << "the plan's file, which placing added, is taken back";
}

TEST_F(Zip, AKillWhileStagingOrPlacingIsTakenBackByTheNextRun) {
    if (!support::canKill)
        GTEST_SKIP() << support::noKilling;
    // The first replaces one that is there.
    std::vector<support::ZipEntry> entries{{"res/old.txt", "new"}};
    // Spreads 100 files over seven folders. Both 50 and 99 leave 1 when divided by 7, so the
    // places named in the kills below are in src/1.
    for (int file = 0; file < 100; ++file)
        entries.push_back({fmt::format("src/{}/{}.lua", file % 7, file), std::string(100, 'x')});
    const auto archive = pathOf(writeFile("package.zip", zipArchive(entries)));
    const auto before = listing();
    // Sets the start up again by hand, so that a round that was not taken back does not spoil the
    // next one.
    const auto takeBack = [&] {
        fs::remove_all(world / "root/src");
        writeFile("world/root/res/old.txt", "old");
    };
    const auto sourceFiles = [](const Listing& listing) {
        return std::ranges::count_if(listing, [](const auto& path) { return path.first.ends_with(".lua"); });
    };
    // One moment of death and the state it must leave behind, checked before the undoing so that a
    // kill at the wrong moment does not pass unseen.
    struct Kill {
        /// Where the child dies: while it stages, or just before it renames a file into this place.
        std::optional<std::string> deadly;
        /// What the replaced file then holds, empty where it is set aside, and how many new files are in place.
        std::string replaced;
        std::ptrdiff_t placed;
    };
    // Between the replaced file set aside and its new one put in place, half-way, and before the last file.
    const Kill kills[] = {{std::nullopt, "old", 0},
                          {"root/res/old.txt", "", 0},
                          {"root/src/1/50.lua", "new", 50},
                          {"root/src/1/99.lua", "new", 99}};
    // Files are put in place in the order of the archive, after old.txt: a death before 50.lua
    // leaves 0 to 49, so 50 files, and one before 99.lua leaves 99. A death while staging leaves
    // none, as nothing is placed until all is staged.
    for (const auto& [deadly, replaced, placed] : kills) {
        SCOPED_TRACE(deadly.value_or("staging"));
        int staged = 0;
        // unzip() asks this as it goes whether to cancel. It never says yes, but in the staging
        // case it dies at the 50th question.
        const auto dieHalfWay = [&] {
            if (!deadly && ++staged == 50)
                support::dieNow();
            return false;
        };
        support::killWhile([&] {
            if (deadly)
                support::dieBeforeRenamingOnto(world / *deadly);
            unzip(archive, world / "root", dieHalfWay);
        });
        // A copy that may change, because looking up old.txt adds an empty entry when the file is
        // set aside; that is why the expected contents are empty there.
        auto killed = listing();
        EXPECT_EQ(killed["root/res/old.txt"], replaced);
        EXPECT_EQ(sourceFiles(killed), placed);

        // Plays the part of the next start. The listing must match in full, so the scratch folder
        // has to go along with the new files and folders.
        undoCutShortUnpacking(world / "root");
        EXPECT_EQ(listing(), before);
        takeBack();
    }
}

} // namespace
} // namespace engine
