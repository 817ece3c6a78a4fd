#include "host/System.h"

#include "engine/core/Crash.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace host {

namespace fs = std::filesystem;
using engine::fail;

#ifdef _WIN32

fs::path executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            fail("the program cannot find its own file");
        if (length < path.size())
            return fs::path(path.substr(0, length));
        path.resize(path.size() * 2);
    }
}

fs::path defaultDataDir() {
    PWSTR folder = nullptr;
    const bool found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK;
    const fs::path roaming = found ? fs::path(folder) : fs::path();
    CoTaskMemFree(folder);
    if (roaming.empty())
        fail("you have no application data folder; name one with --data-dir");
    return roaming / L"brenvale";
}

namespace {

/// Started from Explorer, a windowed program has no console and nowhere to print.
bool hasConsole() {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    return error != nullptr && error != INVALID_HANDLE_VALUE;
}

std::wstring wide(std::string_view text) {
    return engine::pathOf(text).native();
}

/// After the report of a crash: started from Explorer, the game's window would vanish without a word.
void tellOfCrash(std::string_view logFile) {
    std::string report = "the game stopped because it crashed.";
    if (!logFile.empty())
        report += "\nThe log is " + engine::shownPath(engine::pathOf(logFile)) + ".";
    reportFailure(report);
}

} // namespace

void prepareProcess() {
    engine::reportCrashes(tellOfCrash);
    if (!hasConsole() && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::ignore = std::freopen("CONOUT$", "w", stdout);
        std::ignore = std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
}

void reportFailure(std::string_view message) {
    engine::writeText(stderr, "brenvale: " + std::string(message) + "\n");
    if (hasConsole())
        return;
    // A box holds sentences, where a console's line follows the program's name.
    std::string sentence(message);
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z')
        sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    MessageBoxW(nullptr, wide(sentence).c_str(), L"Brenvale", MB_OK | MB_ICONERROR);
}

#else

fs::path executablePath() {
    return fs::canonical("/proc/self/exe");
}

fs::path defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "brenvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/brenvale";
    fail("you have no data folder; name one with --data-dir");
}

void prepareProcess() {
    engine::reportCrashes();
    // A peer or a console that hangs up is an error to be handled, not the end.
    std::signal(SIGPIPE, SIG_IGN);
}

void reportFailure(std::string_view message) {
    engine::writeText(stderr, "brenvale: " + std::string(message) + "\n");
}

#endif

} // namespace host
