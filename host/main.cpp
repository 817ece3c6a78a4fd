#include "host/Desktop.h"
#include "host/Options.h"
#include "host/Roots.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) try {
    // A peer or a console that hangs up is an error to be handled, not the end.
    std::signal(SIGPIPE, SIG_IGN);

    const auto options = host::Options::parse({argv + 1, argv + argc});
    if (options.help) {
        std::fputs(host::usage, stdout);
        return EXIT_SUCCESS;
    }
    const auto package = host::findPackage();
    const auto dataDir = host::prepareDataDir(options.dataDir, package);
    host::Desktop({.frameSize = options.size, .packageRoot = package, .writableRoot = dataDir}, options.scene).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "brenvale: %s\n", error.what());
    return EXIT_FAILURE;
}
