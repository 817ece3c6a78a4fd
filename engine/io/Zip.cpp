#include "engine/io/Zip.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Library.h"
#include "engine/io/PendingFile.h"
#include "engine/io/Store.h"
#include "engine/io/System.h"
#include "engine/io/ZipNames.h"
#include "engine/io/ZipReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <tuple>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t largestEntry = 256 << 20;

/// A Unix system's kinds of file, in the high half of an entry's attributes.
constexpr std::uint32_t unixKind = 0170000, unixFile = 0100000, unixFolder = 0040000;

constexpr std::string_view scratchPrefix = ".unpacking-";
constexpr std::string_view planName = "placing.json";
/// As many as an archive holds without the format's 64-bit extension, some hundred and forty times the files that the
/// game ships. A placing's plan names each file once and each folder that it makes once, so no more paths than this.
constexpr std::uint64_t mostEntries = 65535;
/// A plan takes some tens of bytes a path, and a kilobyte is room for a long one.
constexpr std::uintmax_t largestPlan = mostEntries << 10;
/// Each file of a plan is four values, its list and the three in it; a folder is one.
constexpr std::size_t mostPlanValues = 4 * mostEntries + 8;

/// Names that Windows gives to devices, whatever follows them after a dot.
constexpr std::array<std::string_view, 6> deviceNames{"con", "prn", "aux", "nul", "conin$", "conout$"};
/// COM and LPT are followed by one of these; the last three are the superscript digits in UTF-8.
constexpr std::array<std::string_view, 13> portNumbers{"0", "1", "2", "3",        "4",        "5",       "6",
                                                       "7", "8", "9", "\xc2\xb9", "\xc2\xb2", "\xc2\xb3"};

bool isDevice(std::string_view name) {
    auto base = spelling(name.substr(0, name.find('.')));
    while (base.ends_with(' '))
        base.pop_back();
    const std::string_view port = base;
    return std::ranges::find(deviceNames, port) != deviceNames.end() ||
           ((port.starts_with("com") || port.starts_with("lpt")) &&
            std::ranges::find(portNumbers, port.substr(3)) != portNumbers.end());
}

/// What Windows would make of a name otherwise: a device, or another file once it has dropped a trailing dot or space
/// or read a short name such as "SETTIN~1.JSO". Such names are refused on every system, so that a package is the same
/// everywhere.
std::optional<std::string_view> windowsFault(std::string_view name) {
    if (std::ranges::any_of(name, [](unsigned char letter) { return letter < 0x20 || letter == 0x7f; }))
        return "holds a control character";
    if (name.find_first_of("<>\"|?*") != name.npos)
        return "holds a character that Windows forbids in names";
    if (name.ends_with('.') || name.ends_with(' '))
        return "ends in a dot or a space, which Windows drops";
    if (isDevice(name))
        return "is the name of a device on Windows";
    for (auto tilde = name.find('~'); tilde != name.npos; tilde = name.find('~', tilde + 1))
        if (tilde + 1 < name.size() && name[tilde + 1] >= '0' && name[tilde + 1] <= '9')
            return "may be the short name of another file on Windows";
    return std::nullopt;
}

/// Whether a package may not take the name, since the game gives it to its own files: the scratch folders and the
/// pending files of writing, wherever they may lie, and at the data folder's root also the settings and the marks, each
/// of which begins with a dot. Names are compared by their spelling, as Windows does.
bool isKeptForTheGame(std::string_view name, bool atTheDataRoot) {
    const auto lower = spelling(name);
    return lower.starts_with(scratchPrefix) || lower.find(PendingFile::mark) != lower.npos ||
           (atTheDataRoot &&
            (lower.starts_with('.') || lower == storeFileName || lower.starts_with(fmt::format("{}.", storeFileName))));
}

/// Whether the folder is the root of the data folder, where the settings and the marks lie.
bool isTheDataRoot(const fs::path& folder) {
    std::error_code ignored;
    const auto root = pathOf(files().writablePath());
    const auto asFolder = [&](const fs::path& path) { return (fs::absolute(path, ignored) / "").lexically_normal(); };
    // Windows' library cannot tell whether two spellings name one folder.
    return asFolder(folder) == asFolder(root) || fs::equivalent(folder, root, ignored);
}

/// Why a file or a folder may not be placed under that path, relative to the folder that is unpacked into.
std::optional<std::string> placingFault(std::string_view name, bool intoTheDataRoot) {
    const fs::path path = pathOf(name);
    if (name.empty() || name.find('\\') != name.npos || path.has_root_path() ||
        std::ranges::find(path, "..") != path.end())
        return "lies outside the folder";
    if (name.find(':') != name.npos)
        return "holds a \":\"";
    bool atTheDataRoot = intoTheDataRoot;
    for (const auto& part : path) {
        const auto text = textOf(part);
        if (text.empty() || text == ".")
            continue;
        if (const auto fault = windowsFault(text))
            return std::string(*fault);
        if (isKeptForTheGame(text, atTheDataRoot))
            return "takes a name that the game keeps for itself";
        atTheDataRoot = false;
    }
    return std::nullopt;
}

/// Whether a file's name in a scratch folder is one that placing writes there: the plan, a staged or a set-aside file,
/// or one of those while it is written.
bool isWrittenInAScratchFolder(std::string_view file) {
    const auto isOwnName = [](std::string_view name) {
        if (name == planName)
            return true;
        return std::ranges::any_of(std::array<std::string_view, 2>{"new", "old"}, [&](std::string_view kind) {
            return name.size() > kind.size() && name.starts_with(kind) &&
                   std::ranges::all_of(name.substr(kind.size()),
                                       [](char digit) { return digit >= '0' && digit <= '9'; });
        });
    };
    const auto at = file.rfind(PendingFile::mark);
    return isOwnName(file) ||
           (at != file.npos && isOwnName(file.substr(0, at)) && PendingFile::isPendingName(file, file.substr(0, at)));
}

/// Whether the entry is an unpacking's scratch folder, as far as can be told: a folder, not a link, of the name that
/// placing makes, holding only plain files of the names that placing writes there. Anything else of that name is not
/// the game's, and stays as it is.
bool isAScratchFolder(const fs::path& folder) {
    std::error_code error;
    if (!isFreshName(textOf(folder.filename()), scratchPrefix) || isLink(folder) ||
        !fs::is_directory(fs::symlink_status(folder, error)))
        return false;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (!isWrittenInAScratchFolder(textOf(entry->path().filename())) || isLink(entry->path()) ||
            !fs::is_regular_file(entry->symlink_status(error)))
            return false;
    return !error;
}

struct Entry {
    std::uint64_t index;
    /// Relative, and never leading upwards. That of a folder has no file name.
    fs::path path;
    std::uint64_t size;
};

class Archive {
public:
    /// The names of its entries are judged as placed into the data folder's root, or into another folder.
    Archive(const fs::path& path, bool intoTheDataRoot) : _intoTheDataRoot(intoTheDataRoot) {
        const auto open = libraryFunction<OpenZip>("zip", "openZip");
        if (!open)
            fail("the zip library is missing");
        open(textOf(path).c_str(), _zip);
        if (!_zip)
            fail("it is missing or not a zip archive");
    }

    [[nodiscard]] std::vector<Entry> entries() const {
        if (_zip->entryCount() > mostEntries)
            fail("it has more than {} entries", mostEntries);
        std::vector<Entry> entries;
        std::uint64_t total = 0;
        for (std::uint64_t index = 0; index < _zip->entryCount(); ++index) {
            const auto& added = entries.emplace_back(entry(index));
            total += added.size;
            if (added.size > largestEntry || total > largestArchive)
                fail("it is too large");
        }
        return entries;
    }

    [[nodiscard]] std::string read(const Entry& entry) const {
        std::string bytes(entry.size, '\0');
        if (!_zip->read(entry.index, bytes))
            fail("{} is damaged", textOf(entry.path));
        return bytes;
    }

private:
    [[nodiscard]] Entry entry(std::uint64_t index) const {
        const auto found = _zip->entry(index);
        if (!found)
            fail("its list of entries is damaged");

        const std::string_view name = found->name;
        if (const auto fault = placingFault(name, _intoTheDataRoot))
            fail("{} {}", name, *fault);
        const auto kind = (found->unixAttributes >> 16) & unixKind;
        if (kind != 0 && kind != unixFile && kind != unixFolder)
            fail("{} is neither a file nor a folder", name);
        return {index, pathOf(name), found->size};
    }

    bool _intoTheDataRoot;
    std::unique_ptr<ZipReader> _zip;
};

/// Strictly inside one of the folders, when any are named: the folder's own entry creates it, but a file may not take
/// its name.
bool liesWithin(const fs::path& path, bool isFolder, std::span<const std::string> folders) {
    if (folders.empty())
        return true;
    const auto normal = path.lexically_normal();
    const auto depth = std::distance(normal.begin(), normal.end());
    return std::ranges::find(folders, textOf(*normal.begin())) != folders.end() && (depth > 1 || isFolder);
}

bool liesWithin(const Entry& entry, std::span<const std::string> folders) {
    return liesWithin(entry.path, !entry.path.has_filename(), folders);
}

/// Windows, and a disk that ignores case or Unicode's forms, takes two spellings of one name for one file or folder,
/// so an archive may spell each name one way only, and a name that one entry makes a file may not be a folder on the
/// way to another. Both are found before anything is placed, and the refusal names both entries.
void expectOneSpellingEach(const std::vector<Entry>& entries) {
    struct Claim {
        fs::path path;
        bool isFolder;
        const Entry* by;
    };
    std::map<std::string, Claim> claims;
    for (const auto& entry : entries) {
        std::vector<fs::path> names;
        for (const auto& name : entry.path)
            if (!name.empty() && name != ".")
                names.push_back(name);
        fs::path path;
        for (std::size_t depth = 0; depth < names.size(); ++depth) {
            path /= names[depth];
            const bool isFolder = depth + 1 < names.size() || !entry.path.has_filename();
            const auto [claim, isNew] = claims.try_emplace(spelling(textOf(path)), Claim{path, isFolder, &entry});
            if (isNew)
                continue;
            const auto& [earlierPath, earlierIsFolder, earlier] = claim->second;
            if (earlierPath != path)
                fail("{} and {} spell one {} in two ways, which Windows and a disk that ignores case take for one",
                     textOf(earlier->path), textOf(entry.path), isFolder && earlierIsFolder ? "folder" : "name");
            if (earlierIsFolder != isFolder)
                fail("{} is a file, but {} needs a folder in its place", textOf((isFolder ? earlier : &entry)->path),
                     textOf((isFolder ? &entry : earlier)->path));
        }
    }
}

fs::path scratchFile(const fs::path& scratch, std::string_view kind, std::uint64_t index) {
    return scratch / fmt::format("{}{}", kind, index);
}

/// What placing a package changes in its folder. It is written down before the first change, so that the change can
/// be taken back, also by a later run when this one is killed half-way.
struct Plan {
    struct File {
        std::uint64_t index;
        fs::path path;
        /// Whether a file stood there before.
        bool replaces;
    };

    /// Those to be made, each after the one that holds it.
    std::vector<fs::path> folders;
    std::vector<File> files;
    /// What tells a later run that the placing was kept, if anything does.
    std::string mark;

    [[nodiscard]] std::string text() const {
        auto plan = nlohmann::json::object(
            {{"folders", nlohmann::json::array()}, {"files", nlohmann::json::array()}, {"mark", mark}});
        for (const auto& folder : folders)
            plan["folders"].push_back(textOf(folder));
        for (const auto& file : files)
            plan["files"].push_back({file.index, textOf(file.path), file.replaces});
        return plan.dump();
    }

    /// The plan of an earlier run is outside input like any file in the folder, and is refused whole unless each of its
    /// paths is one that placing could have written, within those folders of it when any are named, and it names no
    /// more paths than a placing does.
    [[nodiscard]] static Plan read(const fs::path& file, std::span<const std::string> within, bool intoTheDataRoot) {
        if (isLink(file))
            fail("{} is a link", textOf(file));
        const auto saved = parseJson(readFile(file, largestPlan), mostPlanValues);
        Plan plan;
        for (const auto& folder : saved.at("folders"))
            plan.folders.push_back(planned(folder, true, within, intoTheDataRoot));
        for (const auto& entry : saved.at("files"))
            plan.files.push_back({entry.at(0).get<std::uint64_t>(),
                                  planned(entry.at(1), false, within, intoTheDataRoot), entry.at(2).get<bool>()});
        if (plan.paths() > mostEntries)
            fail("it names more than {} paths", mostEntries);
        if (const auto mark = saved.find("mark"); mark != saved.end())
            plan.mark = mark->get<std::string>();
        return plan;
    }

    [[nodiscard]] std::size_t paths() const { return folders.size() + files.size(); }

private:
    [[nodiscard]] static fs::path planned(const nlohmann::json& value, bool isFolder,
                                          std::span<const std::string> within, bool intoTheDataRoot) {
        const auto text = value.get<std::string>();
        if (const auto fault = placingFault(text, intoTheDataRoot))
            fail("{} {}", text, *fault);
        const auto path = pathOf(text).lexically_normal();
        if (!path.has_filename() || path == ".")
            fail("{} names no file", text);
        if (!liesWithin(path, isFolder, within))
            fail("{} lies outside {}", text, fmt::join(within, " and "));
        return path;
    }
};

/// Fails when a folder on the way from the root to the path is a link. The path's own last name may be one, since a
/// rename or a removal there acts on the link itself.
void expectNoLink(const fs::path& root, const fs::path& path) {
    auto place = root;
    for (const auto& name : path.parent_path())
        if (!name.empty() && name != "." && isLink(place /= name))
            fail("{} leads through a link", textOf(path));
}

/// Puts back the files that the plan's placing replaced, and removes those that it added and the folders that it
/// made. Any part of that may have been done before, by an earlier attempt. Nothing is done when a path of the plan
/// leads through a link, since a link in the folder is never followed, or when what waits to be put back is anything
/// but a plain file, the only kind that placing sets aside.
void takeBack(const fs::path& root, const fs::path& scratch, const Plan& plan) {
    std::error_code ignored;
    for (const auto& folder : plan.folders)
        expectNoLink(root, folder);
    for (const auto& file : plan.files) {
        expectNoLink(root, file.path);
        if (const auto earlier = fs::symlink_status(scratchFile(scratch, "old", file.index), ignored);
            fs::exists(earlier) && !fs::is_regular_file(earlier))
            fail("what {} replaced is no plain file", textOf(file.path));
    }
    for (const auto& file : plan.files | std::views::reverse) {
        const auto target = root / file.path;
        if (const auto earlier = scratchFile(scratch, "old", file.index);
            fs::exists(fs::symlink_status(earlier, ignored)))
            fs::rename(earlier, target, ignored);
        else if (!file.replaces && !fs::exists(fs::symlink_status(scratchFile(scratch, "new", file.index), ignored)))
            std::ignore = removeEntry(target);
    }
    // Only a folder that is empty again goes.
    for (const auto& folder : plan.folders | std::views::reverse)
        std::ignore = removeEntry(root / folder);
}

} // namespace

/// Changes to a folder that are taken back unless they are kept. New files, and the ones that they replace, wait in a
/// scratch folder inside it, so that each change is a rename.
class Placing::Changes {
public:
    Changes(fs::path root, std::string mark)
        : _root(std::move(root)), _madeRoot(fs::create_directory(_root)), _mark(std::move(mark)) {
        auto scratch = createFreshFolder(_root / pathOf(fmt::format("{}XXXXXX", scratchPrefix)));
        if (!scratch)
            fail("{} cannot be written", textOf(_root));
        _scratch = std::move(*scratch);
    }
    Changes(const Changes&) = delete;

    ~Changes() {
        try {
            if (!_kept && _plan)
                takeBack(_root, _scratch, *_plan);
        } catch (const std::exception& error) {
            warn(fmt::format("cannot take back an unpacking into {}: {}", textOf(_root), error.what()));
        }
        if (!_kept && _madeRoot)
            std::ignore = removeTree(_root);
        std::ignore = removeTree(_scratch);
    }

    void stage(const Entry& entry, std::string_view bytes) const {
        if (const auto error = replaceFile(scratchFile(_scratch, "new", entry.index), bytes))
            fail("{}: {}", textOf(entry.path), error.message());
    }

    /// Everything that could stand in the way is found before anything changes.
    void place(const std::vector<Entry>& entries) {
        auto plan = planFor(entries);
        plan.mark = _mark;
        const auto text = plan.text();
        if (plan.paths() > mostEntries || text.size() > largestPlan)
            fail("it has too many entries");
        if (const auto error = replaceFile(_scratch / planName, text))
            fail("{} cannot be written: {}", textOf(_scratch), error.message());
        _plan = std::move(plan);
        for (const auto& folder : _plan->folders)
            fs::create_directory(_root / folder);
        for (const auto& file : _plan->files) {
            const auto target = _root / file.path;
            if (fs::exists(fs::symlink_status(target)))
                fs::rename(target, scratchFile(_scratch, "old", file.index));
            fs::rename(scratchFile(_scratch, "new", file.index), target);
        }
    }

    /// Once the plan is gone, nothing takes the package back. A marked placing is kept already, by the record of its
    /// mark, and a plan that cannot be removed is left to the next start.
    void keep() {
        _kept = !_mark.empty();
        fs::remove(_scratch / planName);
        _kept = true;
    }

private:
    [[nodiscard]] Plan planFor(const std::vector<Entry>& entries) const {
        Plan plan;
        std::set<fs::path> planned;
        for (const auto& entry : entries) {
            fs::path folder;
            for (const auto& name : entry.path.has_filename() ? entry.path.parent_path() : entry.path) {
                if (name.empty())
                    continue;
                folder /= name;
                if (isLink(_root / folder))
                    fail("{} leads through a link", textOf(entry.path));
                const auto existing = fs::symlink_status(_root / folder);
                if (!fs::exists(existing) && planned.insert(folder).second)
                    plan.folders.push_back(folder);
                else if (fs::exists(existing) && !fs::is_directory(existing))
                    fail("{} lies below the file {}", textOf(entry.path), textOf(folder));
            }
            if (!entry.path.has_filename())
                continue;
            // Only a plain file is set aside, and so only a plain file is ever put back.
            const auto existing = fs::symlink_status(_root / entry.path);
            if (fs::is_directory(existing))
                fail("a folder stands in the place of {}", textOf(entry.path));
            if (fs::exists(existing) && !fs::is_regular_file(existing))
                fail("a link or another kind of file stands in the place of {}", textOf(entry.path));
            plan.files.push_back({entry.index, entry.path, fs::exists(existing)});
        }
        return plan;
    }

    fs::path _root;
    bool _madeRoot;
    std::string _mark;
    fs::path _scratch;
    std::optional<Plan> _plan;
    bool _kept = false;
};

Placing::Placing(std::unique_ptr<Changes> changes) : _changes(std::move(changes)) {}
Placing::Placing(Placing&&) noexcept = default;
Placing& Placing::operator=(Placing&&) noexcept = default;
Placing::~Placing() = default;

void Placing::keep() {
    try {
        _changes->keep();
    } catch (const std::runtime_error& error) {
        fail("Cannot keep an unpacking: {}", error.what());
    }
}

bool Placing::keepWith(const std::function<bool()>& record) {
    if (!record()) {
        _changes.reset();
        return false;
    }
    try {
        _changes->keep();
    } catch (const std::runtime_error& error) {
        warn(fmt::format("an unpacking is kept, but its plan is left to the next start: {}", error.what()));
    }
    return true;
}

void unzip(const fs::path& archive, const fs::path& destination, const std::function<bool()>& isCancelled,
           std::span<const std::string> within) {
    place(archive, destination, isCancelled, within, {}).keep();
}

Placing place(const fs::path& archive, const fs::path& destination, const std::function<bool()>& isCancelled,
              std::span<const std::string> within, std::string mark) try {
    const Archive zip(archive, isTheDataRoot(destination));
    const auto entries = zip.entries();
    if (!within.empty())
        for (const auto& entry : entries)
            if (!liesWithin(entry, within))
                fail("{} lies outside {}", textOf(entry.path), fmt::join(within, " and "));
    expectOneSpellingEach(entries);
    auto changes = std::make_unique<Placing::Changes>(destination, std::move(mark));
    for (const auto& entry : entries) {
        if (entry.path.has_filename())
            changes->stage(entry, zip.read(entry));
        if (isCancelled())
            fail("it was cancelled");
    }
    changes->place(entries);
    return Placing(std::move(changes));
} catch (const std::runtime_error& error) {
    fail("Cannot unpack {}: {}", textOf(archive), error.what());
}

void undoCutShortUnpacking(const fs::path& folder, const std::function<bool(std::string_view mark)>& isKept,
                           std::span<const std::string> within) {
    std::error_code error;
    std::vector<fs::path> scratches;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (isAScratchFolder(entry.path()))
            scratches.push_back(entry.path());
    for (const auto& scratch : scratches) {
        // Staging that was cut short left no plan, and changed nothing outside its scratch folder.
        if (const auto planFile = scratch / planName; fs::exists(fs::symlink_status(planFile, error))) {
            try {
                const auto plan = Plan::read(planFile, within, isTheDataRoot(folder));
                if (!plan.mark.empty() && isKept && isKept(plan.mark)) {
                    warn(fmt::format("an unpacking into {} was cut short after it was kept", textOf(folder)));
                } else {
                    takeBack(folder, scratch, plan);
                    warn(fmt::format("an unpacking into {} was cut short and has been taken back", textOf(folder)));
                }
            } catch (const std::exception& refusal) {
                warn(fmt::format("an unpacking into {} was cut short and cannot be taken back: {}", textOf(folder),
                                 refusal.what()));
            }
        }
        if (const auto failure = removeTree(scratch))
            warn(fmt::format("cannot remove {}: {}", textOf(scratch), failure.message()));
    }
}

} // namespace engine
