#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What the desktop systems do each their own way.

/// The running program's own file.
[[nodiscard]] std::filesystem::path executablePath();

/// Where a user's data lives when no --data-dir names a folder. Having none is an Error.
[[nodiscard]] std::filesystem::path defaultDataDir();

/// Readies the process before anything else runs: a crash leaves its stack, a console that goes away is no reason to
/// end, and on Windows the console that started the program, if any, receives what it prints.
void prepareProcess();

/// Tells of a failure to start, in one line, where the user can see it.
void reportFailure(std::string_view message);

/// The options that the program was started with, in UTF-8.
using Arguments = std::vector<std::string>;

} // namespace host
