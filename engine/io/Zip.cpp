#include "engine/io/Zip.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"

#include <zip.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint64_t largestEntry = 256 << 20;

/// A Unix system's kinds of file, in the high half of an entry's attributes.
constexpr zip_uint32_t unixKind = 0170000, unixFile = 0100000, unixFolder = 0040000;

struct Entry {
    zip_uint64_t index;
    /// Relative, and never leading upwards. That of a folder has no file name.
    fs::path path;
    zip_uint64_t size;
};

class Archive {
public:
    explicit Archive(const fs::path& path) : _zip(zip_open(textOf(path).c_str(), ZIP_RDONLY, nullptr)) {
        if (!_zip)
            fail("it is missing or not a zip archive");
    }

    [[nodiscard]] std::vector<Entry> entries() const {
        std::vector<Entry> entries;
        zip_uint64_t total = 0;
        for (zip_int64_t index = 0; index < zip_get_num_entries(_zip.get(), 0); ++index) {
            const auto& added = entries.emplace_back(entry(index));
            total += added.size;
            if (added.size > largestEntry || total > largestArchive)
                fail("it is too large");
        }
        return entries;
    }

    [[nodiscard]] std::string read(const Entry& entry) const {
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(_zip.get(), entry.index, 0));
        std::string bytes(entry.size, '\0');
        // The checksum is tested only by a read that meets the end.
        char beyond = 0;
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
            zip_fread(file.get(), &beyond, 1) != 0)
            fail("{} is damaged", textOf(entry.path));
        return bytes;
    }

private:
    [[nodiscard]] Entry entry(zip_uint64_t index) const {
        zip_stat_t stat;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_stat_index(_zip.get(), index, 0, &stat) != 0 ||
            zip_file_get_external_attributes(_zip.get(), index, 0, &system, &attributes) != 0)
            fail("its list of entries is damaged");

        const std::string_view name = stat.name;
        const fs::path path = pathOf(name);
        if (name.empty() || name.find('\\') != name.npos || path.has_root_path() ||
            std::ranges::find(path, "..") != path.end())
            fail("{} lies outside the folder", name);
        const auto kind = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & unixKind : 0;
        if (kind != 0 && kind != unixFile && kind != unixFolder)
            fail("{} is neither a file nor a folder", name);
        return {index, path, stat.size};
    }

    Handle<zip_t, zip_discard> _zip;
};

/// Changes to a folder that are taken back unless they are kept. New files, and the ones that they replace, wait in a
/// scratch folder inside it, so that each change is a rename.
class Changes {
public:
    explicit Changes(fs::path root) : _root(std::move(root)) {
        if (fs::create_directory(_root))
            _undo.push_back({_root});
        auto scratch = createFreshFolder(_root / ".unpacking-XXXXXX");
        if (!scratch)
            fail("{} cannot be written", textOf(_root));
        _scratch = std::move(*scratch);
    }
    Changes(const Changes&) = delete;

    ~Changes() {
        std::error_code ignored;
        for (const auto& [path, earlier] : _undo | std::views::reverse) {
            if (path == _root)
                fs::remove_all(path, ignored);
            else if (earlier.empty())
                fs::remove(path, ignored);
            else
                fs::rename(earlier, path, ignored);
        }
        fs::remove_all(_scratch, ignored);
    }

    void stage(const Entry& entry, std::string_view bytes) const {
        if (const auto error = replaceFile(scratchFile("new", entry), bytes))
            fail("{}: {}", textOf(entry.path), error.message());
    }

    void place(const Entry& entry) {
        makeFolders(entry.path.parent_path());
        if (!entry.path.has_filename())
            return;
        const auto target = _root / entry.path;
        const auto existing = fs::symlink_status(target);
        if (fs::is_directory(existing))
            fail("a folder stands in the place of {}", textOf(entry.path));
        fs::path earlier;
        if (fs::exists(existing)) {
            earlier = scratchFile("old", entry);
            fs::rename(target, earlier);
        }
        _undo.push_back({target, earlier});
        fs::rename(scratchFile("new", entry), target);
    }

    void keep() { _undo.clear(); }

private:
    struct Undo {
        fs::path path;
        /// Where the file that was there has gone; empty when there was none.
        fs::path earlier;
    };

    [[nodiscard]] fs::path scratchFile(std::string_view kind, const Entry& entry) const {
        return _scratch / fmt::format("{}{}", kind, entry.index);
    }

    void makeFolders(const fs::path& relative) {
        auto folder = _root;
        for (const auto& name : relative) {
            folder /= name;
            if (fs::is_symlink(folder))
                fail("{} leads through a link", textOf(relative));
            if (fs::create_directory(folder))
                _undo.push_back({folder});
        }
    }

    fs::path _root;
    fs::path _scratch;
    std::vector<Undo> _undo;
};

} // namespace

void unzip(const fs::path& archive, const fs::path& destination, const std::function<bool()>& isCancelled) try {
    const Archive zip(archive);
    const auto entries = zip.entries();
    Changes changes(destination);
    for (const auto& entry : entries) {
        if (entry.path.has_filename())
            changes.stage(entry, zip.read(entry));
        if (isCancelled())
            fail("it was cancelled");
    }
    for (const auto& entry : entries)
        changes.place(entry);
    changes.keep();
} catch (const std::runtime_error& error) {
    fail("Cannot unpack {}: {}", textOf(archive), error.what());
}

} // namespace engine
