#include "engine/core/Error.h"

#include "engine/core/Console.h"
#include "engine/core/Crash.h"

#include <boost/stacktrace.hpp>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdarg>
#include <filesystem>
#include <optional>
#include <vector>
#endif

#include <utility>

namespace engine {
namespace {

constexpr std::size_t deepestStack = 48;

Error currentError() {
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        return Error(other.what());
    } catch (...) {
        return Error("unknown error");
    }
}

#ifdef _WIN32
/// The executable's path, in the code page or in UTF-16 as the system's function that is given writes it.
template <class Letter, class Get>
std::optional<std::basic_string<Letter>> executablePath(Get get) {
    std::vector<Letter> path(MAX_PATH);
    for (;;) {
        const auto length = get(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::nullopt;
        if (length < path.size())
            return std::basic_string<Letter>(path.data(), length);
        path.resize(path.size() * 2);
    }
}

/// The wide form of a path that the stack's reader asks for: its own executable by the name in the code page, which
/// loses every letter outside it, or a path in UTF-8.
std::optional<std::wstring> widePath(const char* path) {
    if (executablePath<char>(GetModuleFileNameA) == std::string_view(path))
        return executablePath<wchar_t>(GetModuleFileNameW);
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), size);
    wide.pop_back();
    return wide;
}
#endif

} // namespace

#ifdef _WIN32
// The stack's names are read from the executable, which the trace library opens with open(), by the name that the
// system gives in its code page; in a folder whose name has letters outside that page it could not be opened. The link
// sends every call of open() in the executable here (see engine/CMakeLists.txt), which opens by the wide name.
extern "C" int __real_open(const char* path, int flags, ...);

extern "C" int __wrap_open(const char* path, int flags, ...) {
    int mode = 0;
    if (flags & _O_CREAT) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, int);
        va_end(rest);
    }
    if (const auto wide = widePath(path))
        return _wopen(wide->c_str(), flags, mode);
    return __real_open(path, flags, mode);
}
#endif

struct Error::Stack {
    boost::stacktrace::stacktrace calls;
};

Error::Error(const std::string& message)
    : std::runtime_error(message), _stack(std::make_shared<Stack>(boost::stacktrace::stacktrace(1, deepestStack))) {}

std::string Error::stackTrace() const {
    std::string trace;
    for (std::size_t depth = 0; depth < _stack->calls.size(); ++depth) {
        const auto& call = _stack->calls[depth];
        // Each call is known by the address that it returns to, which may already be the next line's.
        const auto* code = static_cast<const char*>(call.address()) - 1;
        CrashText place;
        if (CodePlace found; findCodePlace(code, found))
            place << " [" << found << "]";
        trace += fmt::format("{:2}# {}{}\n", depth, to_string(call), place.text());
    }
#ifdef _WIN32
    // A call without a source line names the executable, by the name in the code page: it is given in UTF-8 instead.
    const auto ansi = executablePath<char>(GetModuleFileNameA);
    const auto wide = executablePath<wchar_t>(GetModuleFileNameW);
    if (ansi && wide && !ansi->empty()) {
        const auto utf8 = std::filesystem::path(*wide).u8string();
        const std::string own(utf8.begin(), utf8.end());
        for (auto place = trace.find(*ansi); place != trace.npos; place = trace.find(*ansi, place + own.size()))
            trace.replace(place, ansi->size(), own);
    }
#endif
    return trace;
}

void ErrorReporter::report(const Error& error) noexcept {
    if (_observer)
        _observer(error);
    if (!_handler || _reporting) {
        warn(error.what());
        return;
    }
    _reporting = true;
    // Called on a copy, since the handler may replace itself.
    if (!guarded([&] { ErrorHandler{_handler}(error); }))
        warn(error.what());
    _reporting = false;
}

void setErrorHandler(ErrorHandler handler) {
    errorReporter().setHandler(std::move(handler));
}

void reportCurrentError() noexcept {
    errorReporter().report(currentError());
}

} // namespace engine
