/*
 * Starts the game and turns an exception that ends it into one reported line and a failing exit
 * code. Each platform's entry point drops the program's own name from the arguments and hands the
 * rest to run, which settles options, package, data folder and lock in that order before it opens
 * the window.
 */
#include "host/DataDirLock.h"
#include "host/Desktop.h"
#include "host/Options.h"
#include "host/Roots.h"
#include "host/System.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The handler covers the whole body, so the lock and the desktop are already destroyed when the
// failure is reported.
int run(const host::Arguments& arguments) try {
    host::prepareProcess();
    const auto options = host::Options::parse(arguments);
    // Answered before anything is looked up, so the help also shows where the package is missing.
    if (options.help) {
        std::fputs(host::usage, stdout);
        return EXIT_SUCCESS;
    }
    const auto package = host::findPackage();
    const auto dataDir = host::prepareDataDir(options.dataDir, package);
    // A named local, so that it outlives the temporary Desktop below.
    const host::DataDirLock lock(dataDir / host::dataDirMark);
    const auto sizing = options.size ? engine::Window::Sizing::AsGiven : engine::Window::Sizing::FitDisplay;
    host::Desktop({.frameSize = options.size.value_or(host::Options::designSize),
                   .packageRoot = package,
                   .writableRoot = dataDir},
                  options.scene, sizing)
        .run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    host::reportFailure(error.what());
    return EXIT_FAILURE;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    host::Arguments arguments;
    for (int index = 1; index < argc; ++index) {
        // Windows passes UTF-16; u8string gives char8_t, which is copied unit by unit into a plain
        // string.
        const auto text = std::filesystem::path(argv[index]).u8string();
        arguments.emplace_back(text.begin(), text.end());
    }
    return run(arguments);
}
#else
int main(int argc, char** argv) {
    return run({argv + 1, argv + argc});
}
#endif
