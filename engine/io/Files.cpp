/*
 * Resolves the game's paths through ordered search folders, reads and writes whole files, and
 * removes folders below the writable root without following links. Files keeps the roots, the
 * search folders and a cache of the paths it has found; the free functions keep no state.
 * fullPath() fills that cache without a lock although it is const, so calls on several threads
 * must not overlap. Whoever adds or removes files by other means has to call forgetResolvedPaths()
 * before a remembered path can change.
 */
#include "engine/io/Files.h"

#include "engine/core/Error.h"
#include "engine/io/PendingFile.h"
#include "engine/io/System.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <tuple>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The empty last part adds the closing "/", so that callers can append a name directly:
// "/game/./data" becomes "/game/data/".
std::string asFolder(const fs::path& path) {
    return textOf((fs::absolute(path) / "").lexically_normal());
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// The names that lead from the root to the path, which is given relative to the root or absolute: "." for the root
/// itself, and none for a path outside it.
std::optional<fs::path> below(const std::string& root, const std::string& path) {
    // Works on the text alone and follows no link. With the root "/w/", "a/../b" gives "b/", and
    // "../x" gives "../x/", which is refused below.
    auto relative = (pathOf(root) / pathOf(path) / "")
                        .lexically_normal()
                        .lexically_relative((pathOf(root) / "").lexically_normal());
    // Drops the closing "/", since parent_path() would otherwise remove only that, and a link
    // named with it would be followed.
    while (!relative.has_filename() && relative.has_relative_path())
        relative = relative.parent_path();
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return relative;
}

// Streams need not set errno, and a code of 0 would read as success, so EIO stands in for it.
std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

} // namespace

Files::Files(const fs::path& packageRoot, const fs::path& writableRoot)
    : _packageRoot(asFolder(packageRoot)), _writablePath(asFolder(writableRoot)) {
    // Needs the package's root, which the initializers have set by now.
    setSearchPaths({"", "res"});
    createFolder(_writablePath);
}

const std::string& Files::writablePath() const {
    return _writablePath;
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    // The new list is built apart, so `paths` may be searchPaths() itself.
    std::vector<std::string> folders;
    for (const auto& path : paths)
        folders.push_back(asFolder(pathOf(_packageRoot) / pathOf(path)));
    _searchPaths = std::move(folders);
    forgetResolvedPaths();
}

const std::vector<std::string>& Files::searchPaths() const {
    return _searchPaths;
}

void Files::forgetResolvedPaths() {
    _resolved.clear();
}

std::optional<std::string> Files::fullPath(std::string_view path) const {
    if (isAbsolute(path))
        return isFile(pathOf(path)) ? std::optional<std::string>(path) : std::nullopt;
    // A remembered file is not looked for on the disk again.
    if (const auto known = _resolved.find(path); known != _resolved.end())
        return known->second;
    // The first folder that has the file wins. A miss is not remembered, so a file that appears
    // later is found.
    for (const auto& folder : _searchPaths)
        if (const auto file = (pathOf(folder) / pathOf(path)).lexically_normal(); isFile(file))
            return _resolved.emplace(path, textOf(file)).first->second;
    return std::nullopt;
}

std::string Files::read(std::string_view path, std::uintmax_t largest) const {
    const auto file = fullPath(path);
    if (!file)
        fail("{}: no such file", path);
    return readFile(pathOf(*file), largest);
}

bool Files::createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(pathOf(_writablePath) / pathOf(path), error);
    return !error;
}

bool Files::removeFolder(const std::string& path) {
    const auto inside = below(_writablePath, path);
    if (!inside || *inside == ".")
        return false;
    // Forgotten before the removal, since even one that fails halfway may have taken remembered
    // files.
    forgetResolvedPaths();
    // The last name may be a link, which goes; one on the way there would lead the removal elsewhere.
    if (inside->has_parent_path() && leadsThroughLink(textOf(inside->parent_path())))
        return false;
    return !removeTree(pathOf(_writablePath) / *inside);
}

bool Files::leadsThroughLink(const std::string& path) const {
    const auto inside = below(_writablePath, path);
    if (!inside)
        return true;
    auto place = pathOf(_writablePath);
    // Tests one more name at each step: for "a/b" first "a", then "a/b", both below the root.
    // Links above the writable root do not count.
    for (const auto& name : *inside)
        if (name != "." && isLink(place /= name))
            return true;
    return false;
}

std::error_code removeTree(const fs::path& path) {
    std::error_code error, missing;
    if (!isLink(path) && fs::is_directory(fs::symlink_status(path, missing))) {
        // The entries are listed first, so that the folder does not change while it is being
        // walked, and they go before the folder, which must be empty to be removed. The first
        // error is the one returned.
        std::vector<fs::path> inside;
        for (const auto& entry : fs::directory_iterator(path, error))
            inside.push_back(entry.path());
        for (const auto& entry : inside)
            if (auto failure = removeTree(entry); failure && !error)
                error = failure;
    }
    if (auto failure = removeEntry(path); failure && !error)
        error = failure;
    return error;
}

std::string readFile(const fs::path& path, std::uintmax_t largest) {
    // Only a file has a size, and a folder or a missing file is told thus.
    std::error_code error;
    std::ignore = fs::file_size(path, error);
    if (error)
        fail("{}: {}", textOf(path), error.message());
    // The size read is that of the file that is open, which stays whole while another takes its name.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string bytes;
    if (file) {
        // Opened at its end, the file tells its size by its position; a failed tellg() gives -1,
        // taken as 0.
        const auto size = static_cast<std::uintmax_t>(std::max<std::streamoff>(file.tellg(), 0));
        // Checked before the buffer grows, so a file that is too long costs no memory. One of
        // exactly `largest` bytes passes.
        if (size > largest)
            fail("{}: longer than {} bytes", textOf(path), largest);
        bytes.resize(size);
        file.seekg(0).read(bytes.data(), std::ssize(bytes));
    }
    if (!file)
        fail("{}: {}", textOf(path), lastError().message());
    return bytes;
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes, Access access) {
    PendingFile file(path);
    file.write(bytes);
    auto error = file.commit();
    // The new bytes are already in place here, so an error from this step does not mean that the
    // earlier file remains.
    if (!error && access == Access::Everyone)
        fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add, error);
    return error;
}

std::error_code appendToFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << bytes;
    // Closing writes out what is still buffered, so the state is tested only afterwards.
    file.close();
    return file ? std::error_code() : lastError();
}

// "ui/menu.json" and "../img/a.png" give "img/a.png".
std::string besidePath(std::string_view file, std::string_view relative) {
    return textOf((pathOf(file).parent_path() / pathOf(relative)).lexically_normal());
}

fs::path pathOf(std::string_view text) {
    // char8_t marks the text as UTF-8; Windows would read plain char in its own code page.
    return {std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size())};
}

std::string textOf(const fs::path& path) {
    const auto text = path.generic_u8string();
    return {text.begin(), text.end()};
}

std::string shownPath(const fs::path& path) {
    const auto text = fs::path(path).make_preferred().u8string();
    return {text.begin(), text.end()};
}

bool isAbsolute(std::string_view path) {
    // On Windows "/data" names no drive and so is not absolute to the library, but here it counts
    // as such.
    return path.starts_with('/') || pathOf(path).is_absolute();
}

} // namespace engine
