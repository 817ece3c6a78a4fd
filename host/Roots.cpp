#include "host/Roots.h"

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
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

/// The settings that every start of an earlier version stored, by the kind of their values. An earlier version's
/// folder is told by them, and not by the names of files and folders, which anything may bear.
bool isEarlierGamesFolder(const fs::path& root) {
    const auto store = root / "settings.json";
    // As large as the store reads.
    constexpr std::uintmax_t largestStore = 1 << 20;
    std::error_code ignored;
    if (!fs::is_regular_file(fs::symlink_status(store, ignored)))
        return false;
    try {
        const auto saved = engine::parseJson(engine::readFile(store, largestStore));
        const auto holds = [&](const char* key, auto isOfItsKind) {
            const auto value = saved.find(key);
            return value != saved.end() && (*value.*isOfItsKind)();
        };
        using Json = nlohmann::json;
        return saved.is_object() && holds("soundMusic", &Json::is_boolean) && holds("soundEffect", &Json::is_boolean) &&
               holds("step", &Json::is_number) &&
               std::ranges::all_of(std::array{"uname", "pwd", "playerDevice", "VERSION_FLAG", "VERSION_ID"},
                                   [&](const char* key) { return holds(key, &Json::is_string); });
    } catch (const std::exception&) {
        return false;
    }
}

/// Whether the folder may be taken for the game's data folder: missing, empty, marked as the game's, or an earlier
/// version's.
bool isTheGamesFolder(const fs::path& root) {
    std::error_code ignored;
    // Whatever bears the mark's name is judged when the lock opens it.
    return !fs::is_directory(root, ignored) || fs::is_empty(root, ignored) ||
           fs::symlink_status(root / dataDirMark, ignored).type() != fs::file_type::not_found ||
           isEarlierGamesFolder(root);
}

} // namespace

fs::path findPackage() {
    auto package = executablePath().parent_path() / "package";
    if (fs::is_directory(package / "res") && fs::is_directory(package / "src"))
        return package;
#ifdef _WIN32
    // Started from inside the zip, or from a part of it, the game finds only itself.
    fail("the game's package is missing: {}. Unpack the whole zip and start brenvale.exe from its folder Brenvale.",
         engine::shownPath(package));
#else
    fail("the game's package is missing: {}", engine::shownPath(package));
#endif
}

fs::path prepareDataDir(const std::optional<fs::path>& chosen, const fs::path& package) {
    auto root = fs::absolute(chosen ? *chosen : defaultDataDir());
    const auto holdsPackage = [&](const char* folder) { return isWithin(package, root / folder); };
    if (isWithin(root, package) || std::ranges::any_of(std::array{"src", "res", "Download", "webImage"}, holdsPackage))
        fail("the data folder {} overlaps the game's package", engine::shownPath(root));
    if (fs::exists(root / ".git") || fs::exists(root / "CMakeLists.txt"))
        fail("the data folder {} is a source checkout", engine::shownPath(root));
    if (!isTheGamesFolder(root))
        fail("the data folder {} holds files that are not the game's; name a new or empty folder",
             engine::shownPath(root));

    std::error_code ignored;
    fs::create_directories(root, ignored);
    if (!fs::is_directory(root, ignored))
        fail("the data folder {} cannot be written", engine::shownPath(root));
    return root;
}

} // namespace host
