#include "host/Roots.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "host/System.h"

#include <algorithm>
#include <array>

namespace host {

namespace fs = std::filesystem;
using engine::fail;

namespace {

bool isWithin(const fs::path& inner, const fs::path& outer) {
    // Paths on two drives have no relative path.
    const auto relative = fs::relative(inner, outer);
    return !relative.empty() && *relative.begin() != "..";
}

/// Every start of an earlier version left its settings and both storage folders.
bool isEarlierGamesFolder(const fs::path& root) {
    std::error_code ignored;
    return fs::is_regular_file(root / "settings.json", ignored) && fs::is_directory(root / "Download", ignored) &&
           fs::is_directory(root / "webImage", ignored);
}

bool isTheGamesOwn(const fs::path& root) {
    std::error_code ignored;
    return !fs::is_directory(root, ignored) || fs::is_empty(root, ignored) || fs::exists(root / dataDirMark, ignored) ||
           isEarlierGamesFolder(root);
}

} // namespace

fs::path findPackage() {
    auto package = executablePath().parent_path() / "package";
    if (fs::is_directory(package / "res") && fs::is_directory(package / "src"))
        return package;
#ifdef _WIN32
    // Started from inside the zip, or from a part of it, the game finds only itself.
    const auto native = package.make_preferred().u8string();
    fail("the game's package is missing: {}. Unpack the whole zip and start brenvale.exe from its folder Brenvale.",
         std::string(native.begin(), native.end()));
#else
    fail("the game's package is missing: {}", engine::textOf(package));
#endif
}

fs::path prepareDataDir(const std::optional<fs::path>& chosen, const fs::path& package) {
    auto root = fs::absolute(chosen ? *chosen : defaultDataDir());
    const auto holdsPackage = [&](const char* folder) { return isWithin(package, root / folder); };
    if (isWithin(root, package) || std::ranges::any_of(std::array{"src", "res", "Download", "webImage"}, holdsPackage))
        fail("the data folder {} overlaps the game's package", engine::textOf(root));
    if (fs::exists(root / ".git") || fs::exists(root / "CMakeLists.txt"))
        fail("the data folder {} is a source checkout", engine::textOf(root));
    if (!isTheGamesOwn(root))
        fail("the data folder {} holds files that are not the game's; name a new or empty folder",
             engine::textOf(root));

    std::error_code ignored;
    fs::create_directories(root, ignored);
    if (!fs::is_directory(root, ignored) || !isWritable(root))
        fail("the data folder {} cannot be written", engine::textOf(root));
    return root;
}

} // namespace host
