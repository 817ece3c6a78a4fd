#include "engine/io/Zip.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Library.h"
#include "engine/io/System.h"
#include "engine/io/ZipReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t largestEntry = 256 << 20;

/// A Unix system's kinds of file, in the high half of an entry's attributes.
constexpr std::uint32_t unixKind = 0170000, unixFile = 0100000, unixFolder = 0040000;

struct Entry {
    std::uint64_t index;
    /// Relative, and never leading upwards. That of a folder has no file name.
    fs::path path;
    std::uint64_t size;
};

class Archive {
public:
    explicit Archive(const fs::path& path) {
        const auto open = libraryFunction<OpenZip>("zip", "openZip");
        if (!open)
            fail("the zip library is missing");
        open(textOf(path).c_str(), _zip);
        if (!_zip)
            fail("it is missing or not a zip archive");
    }

    [[nodiscard]] std::vector<Entry> entries() const {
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
        const fs::path path = pathOf(name);
        if (name.empty() || name.find('\\') != name.npos || path.has_root_path() ||
            std::ranges::find(path, "..") != path.end())
            fail("{} lies outside the folder", name);
        if (name.find(':') != name.npos)
            fail("{} holds a \":\"", name);
        const auto kind = (found->unixAttributes >> 16) & unixKind;
        if (kind != 0 && kind != unixFile && kind != unixFolder)
            fail("{} is neither a file nor a folder", name);
        return {index, path, found->size};
    }

    std::unique_ptr<ZipReader> _zip;
};

/// Strictly inside one of the folders: the folder's own entry creates it, but a file may not take its name.
bool liesWithin(const Entry& entry, std::span<const std::string> folders) {
    const auto path = entry.path.lexically_normal();
    const auto depth = std::distance(path.begin(), path.end());
    return std::ranges::find(folders, textOf(*path.begin())) != folders.end() &&
           (depth > 1 || !entry.path.has_filename());
}

constexpr std::string_view scratchPrefix = ".unpacking-";
constexpr std::string_view planName = "placing.json";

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

    [[nodiscard]] std::string text() const {
        auto plan = nlohmann::json::object({{"folders", nlohmann::json::array()}, {"files", nlohmann::json::array()}});
        for (const auto& folder : folders)
            plan["folders"].push_back(textOf(folder));
        for (const auto& file : files)
            plan["files"].push_back({file.index, textOf(file.path), file.replaces});
        return plan.dump();
    }

    [[nodiscard]] static Plan read(const fs::path& file) {
        const auto saved = parseJson(readFile(file));
        Plan plan;
        for (const auto& folder : saved.at("folders"))
            plan.folders.push_back(pathOf(folder.get<std::string>()));
        for (const auto& entry : saved.at("files"))
            plan.files.push_back(
                {entry.at(0).get<std::uint64_t>(), pathOf(entry.at(1).get<std::string>()), entry.at(2).get<bool>()});
        return plan;
    }
};

/// Puts back the files that the plan's placing replaced, and removes those that it added and the folders that it
/// made. Any part of that may have been done before, by an earlier attempt.
void takeBack(const fs::path& root, const fs::path& scratch, const Plan& plan) {
    std::error_code ignored;
    for (const auto& file : plan.files | std::views::reverse) {
        const auto target = root / file.path;
        if (const auto earlier = scratchFile(scratch, "old", file.index); fs::exists(earlier, ignored))
            fs::rename(earlier, target, ignored);
        else if (!file.replaces && !fs::exists(scratchFile(scratch, "new", file.index), ignored))
            fs::remove(target, ignored);
    }
    // Only a folder that is empty again goes.
    for (const auto& folder : plan.folders | std::views::reverse)
        fs::remove(root / folder, ignored);
}

/// Changes to a folder that are taken back unless they are kept. New files, and the ones that they replace, wait in a
/// scratch folder inside it, so that each change is a rename.
class Changes {
public:
    explicit Changes(fs::path root) : _root(std::move(root)), _madeRoot(fs::create_directory(_root)) {
        auto scratch = createFreshFolder(_root / pathOf(fmt::format("{}XXXXXX", scratchPrefix)));
        if (!scratch)
            fail("{} cannot be written", textOf(_root));
        _scratch = std::move(*scratch);
    }
    Changes(const Changes&) = delete;

    ~Changes() {
        std::error_code ignored;
        if (!_kept && _plan)
            takeBack(_root, _scratch, *_plan);
        if (!_kept && _madeRoot)
            fs::remove_all(_root, ignored);
        fs::remove_all(_scratch, ignored);
    }

    void stage(const Entry& entry, std::string_view bytes) const {
        if (const auto error = replaceFile(scratchFile(_scratch, "new", entry.index), bytes))
            fail("{}: {}", textOf(entry.path), error.message());
    }

    /// Everything that could stand in the way is found before anything changes.
    void place(const std::vector<Entry>& entries) {
        auto plan = planFor(entries);
        if (const auto error = replaceFile(_scratch / planName, plan.text()))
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

    /// Once the plan is gone, nothing takes the package back.
    void keep() {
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
                const auto existing = fs::symlink_status(_root / folder);
                if (fs::is_symlink(existing))
                    fail("{} leads through a link", textOf(entry.path));
                if (!fs::exists(existing) && planned.insert(folder).second)
                    plan.folders.push_back(folder);
                else if (fs::exists(existing) && !fs::is_directory(existing))
                    fail("{} lies below the file {}", textOf(entry.path), textOf(folder));
            }
            if (!entry.path.has_filename())
                continue;
            const auto existing = fs::symlink_status(_root / entry.path);
            if (fs::is_directory(existing))
                fail("a folder stands in the place of {}", textOf(entry.path));
            plan.files.push_back({entry.index, entry.path, fs::exists(existing)});
        }
        return plan;
    }

    fs::path _root;
    bool _madeRoot;
    fs::path _scratch;
    std::optional<Plan> _plan;
    bool _kept = false;
};

} // namespace

void unzip(const fs::path& archive, const fs::path& destination, const std::function<bool()>& isCancelled,
           std::span<const std::string> within) try {
    const Archive zip(archive);
    const auto entries = zip.entries();
    if (!within.empty())
        for (const auto& entry : entries)
            if (!liesWithin(entry, within))
                fail("{} lies outside {}", textOf(entry.path), fmt::join(within, " and "));
    Changes changes(destination);
    for (const auto& entry : entries) {
        if (entry.path.has_filename())
            changes.stage(entry, zip.read(entry));
        if (isCancelled())
            fail("it was cancelled");
    }
    changes.place(entries);
    changes.keep();
} catch (const std::runtime_error& error) {
    fail("Cannot unpack {}: {}", textOf(archive), error.what());
}

void undoCutShortUnpacking(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> scratches;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (textOf(entry.path().filename()).starts_with(scratchPrefix) && entry.is_directory(error))
            scratches.push_back(entry.path());
    for (const auto& scratch : scratches) {
        try {
            if (fs::exists(scratch / planName)) {
                takeBack(folder, scratch, Plan::read(scratch / planName));
                warn(fmt::format("an unpacking into {} was cut short and has been taken back", textOf(folder)));
            }
        } catch (const std::exception& damage) {
            warn(fmt::format("an unpacking into {} was cut short and cannot be taken back: {}", textOf(folder),
                             damage.what()));
        }
        if (fs::remove_all(scratch, error); error)
            warn(fmt::format("cannot remove {}: {}", textOf(scratch), error.message()));
    }
}

} // namespace engine
