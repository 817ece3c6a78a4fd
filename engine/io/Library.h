#pragma once

#include "engine/core/MainQueue.h"

#include <initializer_list>
#include <string_view>

namespace engine {

/// Finds a function of one of the package's own libraries, "lib/<library>.so" or "lib/<library>.dll", loading the
/// library at the first call. Such a library stands between the engine and third-party libraries that a start does not
/// need before its window, if at all, which then cost it nothing: what the library needs is loaded with it, and stays
/// out of the scope in which the process looks up its names, so that it makes no later lookup slower either. The
/// library is never looked for through the search paths, since no download may bring code, and it stays loaded. Null
/// when the library or its function is missing. May run on any thread.
[[nodiscard]] void* findInLibrary(std::string_view library, const char* function);

template <class Function>
[[nodiscard]] Function* libraryFunction(std::string_view library, const char* function) {
    return reinterpret_cast<Function*>(findInLibrary(library, function));
}

/// Loads those libraries on a worker thread, one after the other, so that their first use finds them ready. For a
/// start, which will need them soon, in that order, but has other work in hand first.
void preloadLibraries(std::initializer_list<std::string_view> libraries, Owner owner);

} // namespace engine
