#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Finds files through an ordered list of folders, and remembers what it found.
class Files {
public:
    Files(const std::filesystem::path& packageRoot, const std::filesystem::path& writableRoot);

    /// Both end in "/".
    [[nodiscard]] const std::string& packagePath() const { return _packageRoot; }
    [[nodiscard]] const std::string& writablePath() const;
    /// A relative entry lies below the package's root. At first the list is that root and its "res/".
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Absolute, each ending in "/".
    [[nodiscard]] const std::vector<std::string>& searchPaths() const;
    void forgetResolvedPaths();

    /// The first file of that relative path; an absolute path stands for itself.
    [[nodiscard]] std::optional<std::string> fullPath(std::string_view path) const;
    [[nodiscard]] bool exists(std::string_view path) const { return fullPath(path).has_value(); }
    /// A file that is missing, unreadable or longer than `largest` is an Error that names it.
    [[nodiscard]] std::string read(std::string_view path,
                                   std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max()) const;

    /// A relative path lies below the writable root.
    bool createFolder(const std::string& path);
    /// With all that is in it. A link, there or anywhere below, goes as itself, and what it leads to stays. A path that
    /// leads through a link, or out of the writable root, or is the root itself, removes nothing and is false.
    bool removeFolder(const std::string& path);
    /// Whether a path below the writable root meets a link on its way there, its last name included. The root itself
    /// leads through none, and a path outside it counts as leading through one.
    [[nodiscard]] bool leadsThroughLink(const std::string& path) const;

private:
    std::string _packageRoot;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
    mutable std::map<std::string, std::string, std::less<>> _resolved;
};

[[nodiscard]] Files& files();

/// Paths travel through the game as UTF-8 text with "/" between folders. These two cross to and from the file system's
/// own form, which on Windows is UTF-16.
[[nodiscard]] std::filesystem::path pathOf(std::string_view text);
[[nodiscard]] std::string textOf(const std::filesystem::path& path);
/// A path in UTF-8 as its system writes it for a person, which on Windows has backslashes.
[[nodiscard]] std::string shownPath(const std::filesystem::path& path);
/// Whether a path of the game's names a place of its own, rather than one below a search path.
[[nodiscard]] bool isAbsolute(std::string_view path);

/// Reads without the search paths, so it may run on any thread. A file longer than `largest` is an Error.
[[nodiscard]] std::string readFile(const std::filesystem::path& path,
                                   std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

enum class Access { Everyone, OwnerOnly };

/// Writes beside the target and renames over it, so that a failure leaves the earlier file whole.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Access access = Access::Everyone);
[[nodiscard]] std::error_code appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes a file, or a folder with all that is in it. A link, there or anywhere below, is removed as itself and what
/// it leads to stays. A path that is missing is no error; after a failure the rest is removed all the same.
std::error_code removeTree(const std::filesystem::path& path);

/// The path of a file that another one names relative to itself.
[[nodiscard]] std::string besidePath(std::string_view file, std::string_view relative);

} // namespace engine
