#pragma once

#include "src/StaticConfig.h"

#include <functional>
#include <vector>

namespace brenvale {

/// The writable root, its "src/" and its "res/", and then the same three of the package.
inline constexpr Global<std::vector<std::string>> SAVE_SEARCH_PATHS{"SAVE_SEARCH_PATHS"};
/// A debugger's hook, called at every uncaught error. The host may publish its own before `launch`.
inline constexpr Global<std::function<void()>> deb{"deb"};
/// What was loaded and published before `main` first ran. A soft restart goes back to these.
inline constexpr Global<Modules::Snapshot> DEFINITION_MODEL{"DEFINITION_MODEL"};
inline constexpr Global<Globals::Snapshot> DEFINITION_GLOBAL{"DEFINITION_GLOBAL"};

/// The entry script, which the host runs once: sets up what outlasts a soft restart, and runs `main`.
void launch(BuildOptions options = {});

/// Forgets every module and name that `main` brought, and lifts the seal.
void restoreSnapshots();

/// Wires the game and opens the battle. A soft restart takes exactly the same steps.
void main(bool isUpdate = false);

void applicationDidEnterBackground();
void applicationWillEnterForeground();
/// The player has closed the game, which ends once this returns.
void applicationWillTerminate();

/// Logs an uncaught error with its stack and, except on Windows, shows it over the scene. Returns what it logged.
std::string __G__TRACKBACK__(const Error& error);

} // namespace brenvale
