#include "src/Public/Log.h"

#include "engine/core/Platform.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace brenvale {

namespace {

namespace fs = std::filesystem;

/// The Windows console cuts longer lines off.
constexpr std::size_t longestLine = 2048 * 3;
constexpr std::size_t packageRootEntry = 3;
/// Of the files that earlier runs left in the folder, with this run's among them.
constexpr std::size_t keptLogs = 20;

std::tm localNow() {
    return fmt::localtime(std::chrono::system_clock::to_time_t(wallClock()));
}

/// The names that runs give their files, which sort as their times do.
bool isLogName(const fs::path& name) {
    constexpr std::string_view pattern = "0000-00-00 00-00-00.log";
    const auto text = textOf(name);
    const auto fits = [](char letter, char wanted) {
        return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
    };
    return std::ranges::equal(text, pattern, fits);
}

/// Makes the run's file, empty, and answers whether it could. A link in its place is removed, never followed.
bool startFile(const fs::path& file) {
    if (engine::isLink(file))
        std::ignore = engine::removeEntry(file);
    return !appendToFile(file, "");
}

/// The data folder's "log/", made when it is missing; a link in its place is removed, never followed.
bool makeDataLogFolder(const fs::path& folder) {
    if (engine::isLink(folder))
        std::ignore = engine::removeEntry(folder);
    std::error_code error;
    fs::create_directory(folder, error);
    return fs::is_directory(fs::symlink_status(folder, error));
}

/// Removes the oldest files of runs beyond the newest few, and nothing else; a link goes as a link.
void removeOldLogs(const fs::path& folder) {
    std::vector<fs::path> logs;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto status = entry->symlink_status(error);
        if ((fs::is_regular_file(status) || fs::is_symlink(status)) && isLogName(entry->path().filename()))
            logs.push_back(entry->path());
    }
    if (logs.size() <= keptLogs)
        return;
    std::ranges::sort(logs);
    logs.resize(logs.size() - keptLogs);
    for (const auto& old : logs)
        fs::remove(old, error);
}

} // namespace

Log::Log() {
    if (platform() != Platform::Windows)
        return;
    const auto name = pathOf(fmt::format("{:%Y-%m-%d %H-%M-%S}.log", localNow()));
    // A package installed where its user may not write keeps its log in the data folder instead.
    auto folder = pathOf(files().searchPaths().at(packageRootEntry)) / "log";
    bool started = startFile(folder / name);
    if (const auto dataFolder = pathOf(files().writablePath()) / "log";
        !started && makeDataLogFolder(dataFolder) && startFile(dataFolder / name)) {
        folder = dataFolder;
        started = true;
    }
    if (started)
        removeOldLogs(folder);
    _filePath = textOf(folder / name);
    auto fileName = _filePath;
    std::ranges::replace(fileName, '/', '\\');
    print("fileName = ", fileName);
    setWarningReceiver([this](std::string_view warning) { append(warning); });
}

Log::~Log() {
    if (!_filePath.empty())
        setWarningReceiver({});
}

void Log::write(std::string_view message) const {
    if (_filePath.empty())
        return printLine(message);

    std::size_t start = 0;
    do {
        printLine(message.substr(start, longestLine));
        start += longestLine;
    } while (start < message.size());
    append(message);
}

void Log::append(std::string_view message) const {
    // Without a folder there is no file, and nobody needs to be told.
    std::ignore = appendToFile(pathOf(_filePath), fmt::format("[{:%H-%M-%S}] \n{}\n", localNow(), message));
}

} // namespace brenvale
