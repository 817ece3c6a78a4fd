#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/PendingFile.h"
#include "engine/io/Store.h"
#include "engine/io/System.h"
#include "engine/io/Zip.h"
#include "src/Main.h"
#include "src/Public/Log.h"
#include "src/Public/Update.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <ranges>
#include <utility>

namespace brenvale {

namespace {

namespace fs = std::filesystem;

/// Left by a run whose error says that the downloaded content is broken: one that came before the first scene had
/// opened, or one that named a downloaded file. Its first line tells which, its second names the file, if any.
constexpr std::string_view failedStartMark = ".failed-start";
/// Present from the moment a start reads content until its first scene opens. It holds how many starts in a row have
/// come this far and no further.
constexpr std::string_view startingMark = ".starting";
/// Present while a run with downloaded content in place goes on after its first scene, and left behind by one that met
/// an error there or ended without the player's close (killed, crashed, out of memory). It holds how many runs in a row
/// have gone so, this one among them.
constexpr std::string_view runsMark = ".started-runs";
constexpr std::string_view beforeFirstScene = "before the first scene";
constexpr std::string_view afterFirstScene = "after the first scene";
/// Starts that end before their first scene without an error (killed, crashed, hung or closed) and are borne with.
/// Closing the window once during loading costs nothing.
constexpr int startsBorne = 1;
/// Runs in a row that go wrong after their first scene and are borne with. One, with a stray error or a kill, costs
/// nothing; content that breaks the game after its first scene breaks every run, and goes after the second, as with
/// starts. A phone ends a game in the background without a word, so a run counts as closed there.
constexpr int runsBorne = 1;
/// A mark is outside input; this is more than one of ours ever holds.
constexpr std::uintmax_t largestMark = 4096;
constexpr std::size_t longestFileName = 1024;
constexpr int mostCounted = 1000;

/// What the game keeps at the root of its data folder: the settings with the names of their unfinished and damaged
/// copies, the mark, the storage folders, the log, what a start leaves for the next, and the downloaded content. The
/// root's clean-up never enters them.
bool isKeptAtTheRoot(std::string_view name) {
    constexpr std::array names{"settings.json", ".brenvale", "Download", "webImage", "log", "src", "res"};
    constexpr std::array beginnings{"settings.json.", ".failed-start", ".start"};
    return std::ranges::find(names, name) != names.end() ||
           std::ranges::any_of(beginnings, [&](const char* beginning) { return name.starts_with(beginning); });
}

/// The files at the root that the game writes there, one pending form of which a write that was cut short leaves.
bool isWrittenAtTheRoot(std::string_view name) {
    return name == engine::storeFileName || name == failedStartMark || name == startingMark || name == runsMark;
}

/// A probe of whether the root can be written, which a kill may leave: a plain file of the name that a probe takes.
bool isAWritableProbe(const fs::path& path) {
    std::error_code error;
    return engine::isFreshName(textOf(path.filename()), engine::writableProbe) && !isLink(path) &&
           fs::is_regular_file(fs::symlink_status(path, error));
}

/// Removes at the root what hides one of the game's files, which lie in the search paths after the root: a file whose
/// whole relative path is a file there, a link (as itself) whose path is anything there, and then the folders that this
/// left empty. A folder is entered only where the game's files have one of that path, so a player's folders of other
/// names are never walked; a link is never followed.
class RootCleanUp {
public:
    RootCleanUp() : _root(pathOf(files().writablePath())) {
        for (const auto& folder : files().searchPaths() | std::views::drop(1))
            _laterFolders.push_back(pathOf(folder));
    }

    void run() {
        std::error_code error;
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(_root, error))
            names.push_back(entry.path().filename());
        for (const auto& name : names)
            if (isAWritableProbe(_root / name))
                remove(_root / name);
            else if (!isKeptAtTheRoot(textOf(name)))
                clean(name, 0);
        files().forgetResolvedPaths();
    }

private:
    /// Deeper than any folder of the game's files.
    static constexpr int deepest = 32;

    enum class Kind { Anything, File, Folder };

    [[nodiscard]] bool isLaterA(Kind kind, const fs::path& relative) const {
        return std::ranges::any_of(_laterFolders, [&](const fs::path& folder) {
            std::error_code error;
            const auto there = folder / relative;
            switch (kind) {
            case Kind::Anything: return fs::symlink_status(there, error).type() != fs::file_type::not_found;
            case Kind::File: return fs::is_regular_file(there, error);
            case Kind::Folder: return fs::is_directory(there, error);
            }
            return false;
        });
    }

    /// Answers whether the entry of that relative path is gone.
    bool clean(const fs::path& relative, int depth) {
        const auto path = _root / relative;
        std::error_code error;
        if (isLink(path))
            return isLaterA(Kind::Anything, relative) && remove(path);
        const auto status = fs::symlink_status(path, error);
        if (fs::is_regular_file(status))
            return isLaterA(Kind::File, relative) && remove(path);
        if (!fs::is_directory(status) || depth == deepest || !isLaterA(Kind::Folder, relative))
            return false;
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(path, error))
            names.push_back(entry.path().filename());
        // A folder that was empty before is the player's, and stays.
        bool emptied = !error && !names.empty();
        for (const auto& name : names)
            emptied = clean(relative / name, depth + 1) && emptied;
        return emptied && remove(path);
    }

    static bool remove(const fs::path& path) {
        if (const auto failure = removeEntry(path)) {
            log("cannot remove %s: %s", textOf(path), failure.message());
            return false;
        }
        return true;
    }

    fs::path _root;
    std::vector<fs::path> _laterFolders;
};

fs::path markFile(std::string_view name) {
    return pathOf(files().writablePath() + std::string(name));
}

/// The mark's text; empty when it is missing or is no plain file of ours.
std::string readMark(const fs::path& mark) {
    std::error_code error;
    if (fs::symlink_status(mark, error).type() != fs::file_type::regular)
        return "";
    try {
        return readFile(mark, largestMark);
    } catch (const Error& failure) {
        log("%s", failure.what());
        return "";
    }
}

bool hasMark(const fs::path& mark) {
    std::error_code error;
    return fs::symlink_status(mark, error).type() != fs::file_type::not_found;
}

void removeMark(std::string_view name) {
    // A link goes as itself, and a folder of that name too, with all in it.
    if (!files().removeFolder(std::string(name)))
        log("cannot remove %s", textOf(markFile(name)));
}

void writeMark(const fs::path& mark, std::string_view text) {
    if (const auto failure = replaceFile(mark, text))
        log("cannot write %s: %s", textOf(mark), failure.message());
}

/// How many starts, or runs, in a row the mark counts.
int countIn(std::string_view name) {
    const auto mark = markFile(name);
    if (!hasMark(mark))
        return 0;
    const auto text = readMark(mark);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // A mark whose count cannot be read still stands for one.
    return error == std::errc() && count > 0 && end != text.data() ? std::min(count, mostCounted) : 1;
}

/// Below the writable root, whether the file is of its "src/" or "res/", the folders that the updates fill.
bool isDownloaded(const std::string& relative) {
    return (relative.starts_with("src/") || relative.starts_with("res/")) && relative.find("..") == std::string::npos &&
           relative.size() <= longestFileName &&
           std::ranges::none_of(relative, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
}

/// The words of a message, without the marks around them.
std::vector<std::string_view> wordsOf(std::string_view message, std::string_view around) {
    std::vector<std::string_view> words;
    constexpr std::string_view spaces = " \t\r\n";
    for (std::size_t start = 0; start < message.size();) {
        const auto end = std::min(message.find_first_of(spaces, start), message.size());
        auto word = message.substr(start, end - start);
        start = end + 1;
        while (!word.empty() && around.find(word.front()) != std::string_view::npos)
            word.remove_prefix(1);
        while (!word.empty() && around.find(word.back()) != std::string_view::npos)
            word.remove_suffix(1);
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

/// The relative paths that a word of an error may stand for: a path as the game asked for it, and a data module's
/// name, with dots or slashes and without its ".lua", as the tables ("Config.level") and boards ("Config/Map/test")
/// are named.
std::vector<std::string> pathsNamedBy(std::string_view word) {
    std::vector<std::string> paths;
    if (word.find("..") != std::string_view::npos || word.starts_with('/') || word.starts_with('.'))
        return paths;
    if (word.find_first_of("./") != std::string_view::npos)
        paths.emplace_back(word);
    const auto isModuleLetter = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-' || letter == '.' ||
               letter == '/';
    };
    if (std::ranges::all_of(word, isModuleLetter) && !word.ends_with(".lua")) {
        std::string module(word);
        std::ranges::replace(module, '.', '/');
        paths.push_back(module + ".lua");
    }
    return paths;
}

/// The file of the downloaded content that an error names, relative to the writable root. Readers name a file as the
/// game asked for it, which the search paths then found, by its full path, or by its module's name, anywhere in a
/// longer message.
std::optional<std::string> downloadedFileIn(std::string_view message) {
    const auto& root = files().writablePath();
    const auto below = [&](const std::string& path) -> std::optional<std::string> {
        if (!path.starts_with(root))
            return std::nullopt;
        auto relative = path.substr(root.size());
        std::error_code error;
        if (!isDownloaded(relative) || !fs::is_regular_file(pathOf(path), error))
            return std::nullopt;
        return relative;
    };
    constexpr std::string_view around = " \t\r\n\"'`()[]{}<>,;:";
    // The root may hold a space, so the full path is looked for as it is.
    for (const auto* folder : {"src/", "res/"})
        for (auto start = message.find(root + folder); start != std::string_view::npos;
             start = message.find(root + folder, start + 1)) {
            const auto name = message.substr(start + root.size());
            if (auto file = below(root + std::string(name.substr(0, name.find_first_of(around)))))
                return file;
        }
    for (const auto& word : wordsOf(message, around))
        for (const auto& named : pathsNamedBy(word))
            if (const auto path = files().fullPath(named))
                if (auto file = below(*path))
                    return file;
    return std::nullopt;
}

std::string firstLineOf(std::string_view text) {
    return std::string(text.substr(0, text.find('\n')));
}

/// Why the content goes, as the log tells it; nothing while it may stay.
std::optional<std::string> reasonToSetAside() {
    if (const auto failed = markFile(failedStartMark); hasMark(failed)) {
        const auto text = readMark(failed);
        const auto lines = split(text, "\n");
        const std::string file(lines.size() > 1 ? lines[1] : "");
        const auto named = isDownloaded(file) ? fmt::format(", on the downloaded file {}", file) : "";
        if (lines.front() == afterFirstScene && !named.empty())
            return fmt::format("run failed after its first scene had opened{}", named);
        return fmt::format("start failed before its first scene opened{}", named);
    }
    if (const auto early = countIn(startingMark); early > startsBorne)
        return fmt::format("{} starts ended before their first scene opened", early);
    if (const auto runs = countIn(runsMark); runs > runsBorne)
        return fmt::format("{} runs in a row met an error after their first scene or ended without being closed", runs);
    return std::nullopt;
}

/// This process's run, as its mark counts it. Loaded before the snapshots, it outlives a soft restart, which goes on
/// with the same run.
struct Run {
    static constexpr std::string_view moduleName = "Public.UpdateRun";

    /// Runs in a row that went wrong before this one, while it is counted.
    std::optional<int> before;
    bool metError = false;
    /// Whether the mark counts this run as one that went wrong, as it does until the player closes the game.
    bool isMarked = false;

    void mark() {
        if (before && !std::exchange(isMarked, true))
            writeMark(markFile(runsMark), fmt::format("{}\n", *before + 1));
    }
    void unmark() {
        if (before && !metError && std::exchange(isMarked, false))
            removeMark(runsMark);
    }
};

Run& thisRun() {
    return *require<Run>();
}

} // namespace

void Update::recoverEarlierRun() {
    require<Run>();
    const auto& root = files().writablePath();
    // In a folder that a link leads to the game cannot tell its own leftovers from a player's files, and so it neither
    // cleans up there nor keeps its packages and pictures there.
    for (const auto folder : {packageFolder, imageFolder})
        if (files().leadsThroughLink(std::string(folder)))
            fail("the data folder {} has a {} that is a link; the game keeps its downloads in a folder of its own "
                 "there, so remove the link or name another folder",
                 textOf(pathOf(root).parent_path()), folder.substr(0, folder.size() - 1));
    for (const auto& folder : {root, root + std::string(packageFolder), root + std::string(imageFolder)}) {
        // A package's placing is kept once its version is stored.
        engine::undoCutShortUnpacking(
            pathOf(folder), [](std::string_view version) { return getLocalVersion() == version; }, contentFolders);
        if (folder == root)
            engine::PendingFile::removeAbandoned(pathOf(folder), isWrittenAtTheRoot);
        else
            engine::PendingFile::removeAbandoned(pathOf(folder));
    }

    const auto reason = reasonToSetAside();
    if (!reason)
        return;
    if (holdsDownloadedContent()) {
        // As the repair does, but the player's settings and the web images, a cache, stay. The content version goes
        // with the content, and the install check stores the build's.
        for (const auto& folder : {SAVE_SEARCH_PATHS->at(1), SAVE_SEARCH_PATHS->at(2), std::string(packageFolder)})
            files().removeFolder(folder);
        store().setString(setting::versionId, "");
        store().flush();
        log("the last %s, so the downloaded content is removed and this one starts on the packaged files", *reason);
    }
    // What hides the game's files at the root is read before the install check that removes it, and may be what
    // failed.
    removeWhatShadowsTheGamesFiles();
    for (const auto name : {failedStartMark, startingMark, runsMark})
        removeMark(name);
}

void Update::removeWhatShadowsTheGamesFiles() {
    RootCleanUp().run();
}

bool Update::holdsDownloadedContent() {
    std::error_code ignored;
    return fs::exists(pathOf(SAVE_SEARCH_PATHS->at(1)), ignored) ||
           fs::exists(pathOf(SAVE_SEARCH_PATHS->at(2)), ignored);
}

void Update::markStart() {
    writeMark(markFile(startingMark), fmt::format("{}\n", countIn(startingMark) + 1));
}

void Update::markFirstSceneOpened() {
    if (hasMark(markFile(startingMark)))
        removeMark(startingMark);
    // Runs are counted only while there is downloaded content that could be to blame; one without breaks the row.
    if (!holdsDownloadedContent()) {
        restartRunCount();
    } else if (auto& run = thisRun(); !run.before) {
        run.before = countIn(runsMark);
        run.mark();
    }
}

void Update::restartRunCount() {
    thisRun() = {};
    if (hasMark(markFile(runsMark)))
        removeMark(runsMark);
}

void Update::markRunClosed() {
    thisRun().unmark();
}

void Update::markRunResumed() {
    thisRun().mark();
}

void Update::markFailedStart(const Error& error) {
    writeMark(markFile(failedStartMark),
              fmt::format("{}\n{}\n{}\n", beforeFirstScene, downloadedFileIn(error.what()).value_or(""),
                          firstLineOf(error.what())));
}

std::optional<std::string> Update::markBrokenContent(const Error& error) {
    auto file = downloadedFileIn(error.what());
    if (file)
        writeMark(markFile(failedStartMark),
                  fmt::format("{}\n{}\n{}\n", afterFirstScene, *file, firstLineOf(error.what())));
    auto& run = thisRun();
    run.metError = true;
    run.mark();
    return file;
}

} // namespace brenvale
