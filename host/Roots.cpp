#include "host/Roots.h"

#include "engine/core/Error.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace host {

namespace fs = std::filesystem;
using engine::fail;

namespace {

fs::path defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "brenvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/brenvale";
    fail("you have no data folder; name one with --data-dir");
}

bool isWithin(const fs::path& inner, const fs::path& outer) {
    return *fs::relative(inner, outer).begin() != "..";
}

} // namespace

fs::path findPackage() {
    auto package = fs::canonical("/proc/self/exe").parent_path() / "package";
    if (!fs::is_directory(package / "res") || !fs::is_directory(package / "src"))
        fail("the game's package is missing: {}", package.string());
    return package;
}

fs::path prepareDataDir(const std::optional<fs::path>& chosen, const fs::path& package) {
    auto root = fs::absolute(chosen ? *chosen : defaultDataDir());
    const auto holdsPackage = [&](const char* folder) { return isWithin(package, root / folder); };
    if (isWithin(root, package) || std::ranges::any_of(std::array{"src", "res", "Download", "webImage"}, holdsPackage))
        fail("the data folder {} overlaps the game's package", root.string());
    if (fs::exists(root / ".git") || fs::exists(root / "CMakeLists.txt"))
        fail("the data folder {} is a source checkout", root.string());

    std::error_code ignored;
    fs::create_directories(root, ignored);
    if (!fs::is_directory(root, ignored) || access(root.c_str(), W_OK) != 0)
        fail("the data folder {} cannot be written", root.string());
    return root;
}

} // namespace host
