#include "engine/io/Library.h"

#include "engine/io/Files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "engine/core/Handle.h"

#include <dlfcn.h>
#endif

#include <string>
#include <vector>

namespace engine {

// The package's root never changes while the engine lives, so reading it is safe on any thread.
#ifdef _WIN32
void* findInLibrary(std::string_view library, const char* function) {
    const auto path = files().packagePath() + "lib/" + std::string(library) + ".dll";
    const HMODULE loaded = LoadLibraryW(pathOf(path).c_str());
    return loaded ? reinterpret_cast<void*>(GetProcAddress(loaded, function)) : nullptr;
}
#else
void* findInLibrary(std::string_view library, const char* function) {
    const auto path = files().packagePath() + "lib/" + std::string(library) + ".so";
    const Handle<void, dlclose> loaded(dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE));
    return loaded ? dlsym(loaded.get(), function) : nullptr;
}
#endif

void preloadLibraries(std::initializer_list<std::string_view> libraries, Owner owner) {
    mainQueue().inBackground(owner, [libraries = std::vector<std::string>(libraries.begin(), libraries.end())] {
        // Any name will do: loading is what counts.
        for (const auto& library : libraries)
            static_cast<void>(findInLibrary(library, ""));
        return MainQueue::Completion();
    });
}

} // namespace engine
