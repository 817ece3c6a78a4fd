#include "src/Public/Log.h"

#include "engine/core/Platform.h"
#include "engine/io/Files.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace brenvale {

namespace {

/// The Windows console cuts longer lines off.
constexpr std::size_t longestLine = 2048 * 3;
constexpr std::size_t packageRootEntry = 3;

std::tm localNow() {
    return fmt::localtime(std::chrono::system_clock::to_time_t(wallClock()));
}

} // namespace

Log::Log() {
    if (platform() != Platform::Windows)
        return;
    const auto folder = pathOf(files().searchPaths().at(packageRootEntry)) / "log";
    _filePath = textOf(folder / pathOf(fmt::format("{:%Y-%m-%d %H-%M-%S}.log", localNow())));
    auto fileName = _filePath;
    std::ranges::replace(fileName, '/', '\\');
    print("fileName = ", fileName);
    // The last trace of a run that crashed belongs in its file, beside the errors before it.
    setCrashReceiver([this](std::string_view report) {
        append(report);
        return writtenFile();
    });
}

Log::~Log() {
    if (!_filePath.empty())
        setCrashReceiver({});
}

void Log::write(std::string_view message) {
    if (_filePath.empty())
        return printLine(message);

    std::size_t start = 0;
    do {
        printLine(message.substr(start, longestLine));
        start += longestLine;
    } while (start < message.size());
    append(message);
}

void Log::append(std::string_view message) {
    // Without the folder, which the package brings and nothing here makes, there is no file, and nobody needs to be
    // told.
    if (!appendToFile(pathOf(_filePath), fmt::format("[{:%H-%M-%S}] \n{}\n", localNow(), message)))
        _written = true;
}

} // namespace brenvale
