#include "tests/support/EngineTest.h"

#include "engine/core/MainQueue.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"

#include <glm/common.hpp>
#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <thread>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Its name holds Chinese characters, so that every test proves the game's paths beyond ASCII.
fs::path freshFolder() {
    auto folder = createFreshFolder(fs::temp_directory_path() / pathOf("brenvale-测试-XXXXXX"));
    if (!folder)
        fail("cannot make a data folder");
    return *folder;
}

#ifdef _WIN32
std::wstring lowered(std::wstring text) {
    std::ranges::transform(text, text.begin(), [](wchar_t letter) { return std::towlower(letter); });
    return text;
}

/// A module that was loaded from a file in the folder, of which `inside` is the lowered path with a separator.
HMODULE loadedFrom(const std::wstring& inside) {
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    if (!K32EnumProcessModules(GetCurrentProcess(), modules.data(),
                               static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes))
        return nullptr;
    modules.resize(std::min<std::size_t>(modules.size(), bytes / sizeof(HMODULE)));
    for (const HMODULE module : modules) {
        std::wstring path(32768, L'\0');
        path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
        if (lowered(path).starts_with(inside))
            return module;
    }
    return nullptr;
}

/// The engine keeps each library of its package loaded for as long as the process lives, and Windows removes no file
/// that is loaded. A test that gave the engine a package in its data folder gives back, once the engine has ended,
/// every DLL that was loaded from there. Each load counts once, and the engine loads a library at every lookup of one
/// of its functions.
void unloadLibrariesIn(const fs::path& folder) {
    const auto inside = lowered(fs::absolute(folder).lexically_normal().make_preferred().wstring() + L"\\");
    for (int released = 0; const HMODULE module = loadedFrom(inside); ++released)
        if (released == 1'000'000 || !FreeLibrary(module)) {
            ADD_FAILURE() << "cannot unload the libraries of the test's folder";
            return;
        }
}
#endif

} // namespace

void setVariable(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), true);
#endif
}

bool underWine() {
#ifdef _WIN32
    const HMODULE system = GetModuleHandleW(L"ntdll.dll");
    return system && GetProcAddress(system, "wine_get_version");
#else
    return false;
#endif
}

void placeLink(const fs::path& target, const fs::path& link) {
    if (hasLinks)
        fs::create_symlink(target, link);
    else
        fs::copy(target, link, fs::copy_options::recursive);
}

EngineTest::EngineTest() : dataDir(freshFolder()) {
    // Windows has no offscreen driver, so there the tests draw in windows of the display.
#ifndef _WIN32
    setVariable("SDL_VIDEODRIVER", "offscreen");
#endif
    setVariable("SDL_AUDIODRIVER", "dummy");
    // Tests run side by side, so each draws on its own thread alone.
    setVariable("LP_NUM_THREADS", "0");
    setup.packageRoot = pathOf(PACKAGE_DIR);
    setup.writableRoot = dataDir;
    setup.wallClock = [this] { return now; };
    setup.console = [this](std::string_view line) { console.emplace_back(line); };
    setup.errorObserver = [this](const Error& error) { _errors.emplace_back(error.what()); };
    setup.soundObserver = [this](std::string_view path) { sounds.emplace_back(path); };
    restart();
}

EngineTest::~EngineTest() {
    stop();
    EXPECT_THAT(_errors, testing::IsEmpty());
#ifdef _WIN32
    unloadLibrariesIn(dataDir);
#endif
    std::error_code error;
    fs::remove_all(dataDir, error);
    EXPECT_FALSE(error) << "cannot remove the test's folder " << textOf(dataDir) << ": " << error.message();
}

void EngineTest::restart() {
    stop();
    if (!_window || _window->drawableSize() != setup.frameSize)
        _window.emplace("test", setup.frameSize, Window::Sizing::AsGiven);
    _engine.emplace(setup);
    const auto& writable = files().writablePath();
    files().setSearchPaths({writable, writable + "src/", writable + "res/", "", "src/", "res/"});
}

void EngineTest::play(Duration time, Duration step) {
    for (; time > 0s; time -= step)
        frame(std::min(time, step));
}

bool EngineTest::waitUntil(const std::function<bool()>& condition, Duration mostGameTime) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "waited in vain; errors so far: " << testing::PrintToString(_errors);
            return false;
        }
        const bool waitsForOthers = mainQueue().isBusy() || mostGameTime < frameTime;
        const Duration elapsed = waitsForOthers ? 0s : frameTime;
        mostGameTime -= elapsed;
        if (waitsForOthers)
            std::this_thread::sleep_for(200us);
        else
            std::this_thread::yield();
        frame(elapsed);
    }
    return true;
}

void EngineTest::tap(Vec2 point) {
    input().touchBegan(0, point);
    input().touchEnded(0, point);
}

void EngineTest::drag(Vec2 from, Vec2 to, int moves) {
    input().touchBegan(0, from);
    for (int move = 1; move <= moves; ++move) {
        input().touchMoved(0, from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
        frame();
    }
    input().touchEnded(0, to);
}

Image EngineTest::draw() {
    _engine->draw({{}, setup.frameSize});
    return _window->readPixels();
}

Color EngineTest::pixel(Vec2 point) {
    const Image image = draw();
    const glm::ivec2 place = point / visibleSize() * setup.frameSize;
    return image.at(place.x, image.height - 1 - place.y);
}

std::string EngineTest::writeFile(const std::string& path, std::string_view bytes) {
    const auto file = dataDir / pathOf(path);
    fs::create_directories(file.parent_path());
    EXPECT_FALSE(replaceFile(file, bytes));
    files().forgetResolvedPaths();
    return textOf(file);
}

void EngineTest::useFixtures(const std::string& folder) {
    fs::copy(pathOf(FIXTURES_DIR) / pathOf(folder), dataDir / "res",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    files().forgetResolvedPaths();
}

int EngineTest::timesPrinted(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(console, [&](const auto& line) { return line.find(text) != line.npos; }));
}

} // namespace engine
