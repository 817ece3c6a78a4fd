#include "engine/io/Library.h"

#include "engine/io/Files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "engine/core/Handle.h"

#include <dlfcn.h>
#endif

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

// The package's root never changes while the engine lives, so reading it is safe on any thread.
#ifdef _WIN32
// A library's own DLLs (SDL2.dll, which the executable has loaded already, OpenSSL's, FFmpeg's) are those beside
// the executable or beside the library, and Windows' own come from its system folder: never one of the same name
// that lies in the working folder or on PATH. That search wants the library's full path in Windows' form.
void* findInLibrary(std::string_view library, const char* function) {
    std::error_code error;
    auto path =
        std::filesystem::absolute(pathOf(files().packagePath() + "lib/" + std::string(library) + ".dll"), error);
    if (error)
        return nullptr;
    const HMODULE loaded = LoadLibraryExW(path.make_preferred().c_str(), nullptr,
                                          LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_APPLICATION_DIR |
                                              LOAD_LIBRARY_SEARCH_SYSTEM32);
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
