#include "engine/core/Crash.h"

#include "engine/core/Console.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int deepestCrash = 64;

void copyName(std::string_view name, CodePlace& place) {
    const auto length = std::min(name.size(), sizeof place.module - 1);
    std::memcpy(place.module, name.data(), length);
    place.module[length] = '\0';
}

#ifdef _WIN32

/// The image base that the module's file asks for, which its debug file counts addresses from. The loaded image's
/// own headers may hold the base that it was moved to instead, so the file is read.
std::uintptr_t preferredBase(HMODULE module) {
    wchar_t path[1024];
    const DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length >= std::size(path))
        return 0;
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    unsigned char header[4096];
    DWORD read = 0;
    const bool wasRead = ReadFile(file, header, sizeof header, &read, nullptr);
    CloseHandle(file);
    const auto number = [&](std::size_t at, std::size_t size) -> std::uint64_t {
        std::uint64_t value = 0;
        for (std::size_t byte = 0; byte < size && at + byte < read; ++byte)
            value |= std::uint64_t{header[at + byte]} << (8 * byte);
        return value;
    };
    if (!wasRead || read < 0x40 || number(0, 2) != 0x5a4d)
        return 0;
    const std::size_t headers = number(0x3c, 4);
    if (headers + 24 + 32 > read || number(headers, 4) != 0x4550)
        return 0;
    const std::size_t optional = headers + 24;
    // PE32+ keeps eight bytes of base, PE32 four.
    return number(optional, 2) == 0x20b ? number(optional + 24, 8) : number(optional + 28, 4);
}

#else

/// The part of a path after its last folder.
std::string_view fileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

#endif

} // namespace

#ifdef _WIN32

bool findCodePlace(const void* address, CodePlace& place) noexcept {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module))
        return false;
    wchar_t path[1024];
    const DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length >= std::size(path))
        return false;
    const wchar_t* name = path;
    for (const wchar_t* letter = path; *letter; ++letter)
        if (*letter == L'\\' || *letter == L'/')
            name = letter + 1;
    if (WideCharToMultiByte(CP_UTF8, 0, name, -1, place.module, sizeof place.module, nullptr, nullptr) == 0)
        copyName("?", place);
    const auto base = reinterpret_cast<std::uintptr_t>(module);
    place.offset = reinterpret_cast<std::uintptr_t>(address) - base;
    const auto preferred = preferredBase(module);
    place.fileAddress = (preferred ? preferred : base) + place.offset;
    return true;
}

#else

bool findCodePlace(const void* address, CodePlace& place) noexcept {
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !info.dli_fbase || !map)
        return false;
    copyName(fileName(info.dli_fname ? info.dli_fname : "?"), place);
    place.offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    // The load bias: what the system added to the addresses that the file gives.
    place.fileAddress = reinterpret_cast<std::uintptr_t>(address) - map->l_addr;
    return true;
}

#endif

CrashText& CrashText::operator<<(std::string_view text) noexcept {
    const auto length = std::min(text.size(), sizeof _letters - _length);
    std::memcpy(_letters + _length, text.data(), length);
    _length += length;
    return *this;
}

CrashText& CrashText::operator<<(int number) noexcept {
    char digits[16];
    std::size_t count = 0;
    const bool negative = number < 0;
    auto rest = negative ? -static_cast<long long>(number) : static_cast<long long>(number);
    do {
        digits[sizeof digits - ++count] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 && count < sizeof digits - 1);
    if (negative)
        digits[sizeof digits - ++count] = '-';
    return *this << std::string_view(digits + sizeof digits - count, count);
}

CrashText& CrashText::operator<<(Hex number) noexcept {
    char digits[2 + 2 * sizeof number.value];
    std::size_t count = 0;
    auto rest = number.value;
    do {
        digits[sizeof digits - ++count] = "0123456789abcdef"[rest % 16];
        rest /= 16;
    } while (rest != 0);
    digits[sizeof digits - ++count] = 'x';
    digits[sizeof digits - ++count] = '0';
    return *this << std::string_view(digits + sizeof digits - count, count);
}

CrashText& CrashText::operator<<(const CodePlace& place) noexcept {
    return *this << std::string_view(place.module) << "+" << Hex{place.offset} << " (" << Hex{place.fileAddress}
                 << " in its debug file)";
}

namespace {

/// One call of a crash's stack, a line. Each call but the innermost is known by the address that it returns to,
/// which may be the first of the next line's code, so that address less one names the call itself.
void writeCall(CrashText& text, int depth, const void* address, bool returnsThere) {
    const auto* code = static_cast<const char*>(address) - (returnsThere ? 1 : 0);
    text << "  #" << depth << " ";
    if (CodePlace place; findCodePlace(code, place))
        text << place;
    else
        text << CrashText::Hex{reinterpret_cast<std::uintptr_t>(code)};
    text << "\n";
}

#ifdef _WIN32

std::string_view exceptionName(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "an access violation";
    case EXCEPTION_STACK_OVERFLOW: return "a stack overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "an illegal instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "a division by zero";
    case EXCEPTION_IN_PAGE_ERROR: return "a page that could not be read";
    default: return "an exception";
    }
}

/// Walks the stack from the place of the exception by the unwinding tables that every function of x64 code has; a
/// function without one is a leaf, whose caller's address is on top of the stack.
void writeStack(CrashText& text, CONTEXT context) {
    for (int depth = 0; depth < deepestCrash && context.Rip != 0; ++depth) {
        writeCall(text, depth, reinterpret_cast<const void*>(context.Rip), depth > 0);
        DWORD64 imageBase = 0;
        if (const auto function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr)) {
            void* handlerData = nullptr;
            DWORD64 frame = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData, &frame,
                             nullptr);
        } else {
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += 8;
        }
    }
}

void writeOut(std::string_view text) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (error != nullptr && error != INVALID_HANDLE_VALUE)
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

/// The text is made on the stack and written out raw before the log, whose writing allocates, is given it: a heap
/// that the crash broke may then fail, after the console has it. Then the process ends with the exception's code,
/// as it would have, but without waiting on a debugger or a report to the system's maker, which would hold it.
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* exception) {
    CrashText text;
    const auto code = exception->ExceptionRecord->ExceptionCode;
    text << "brenvale: the game crashed of " << exceptionName(code) << " (exception "
         << CrashText::Hex{static_cast<std::uintptr_t>(code)} << "); its stack:\n";
    writeStack(text, *exception->ContextRecord);
    writeOut(text.text());
    recordCrash(text.text());
    return EXCEPTION_EXECUTE_HANDLER;
}

#else

constexpr int fatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// The stack that the handler runs on, so that an overflow of the game's stack is reported too. It is the process's
// own as the handler is, the one piece of state outside the engine.
alignas(16) char alternateStack[64 * 1024];

std::string_view signalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV, a bad memory access";
    case SIGABRT: return "SIGABRT, an abort";
    case SIGFPE: return "SIGFPE, an arithmetic fault";
    case SIGILL: return "SIGILL, an illegal instruction";
    case SIGBUS: return "SIGBUS, a bad memory access";
    default: return "a signal";
    }
}

/// Allocates nothing and takes no lock of the game's: the calls that it makes are the C library's, primed when the
/// handler is installed. It starts at the call where the signal came, below the handler's own frames, and ends with
/// the signal's default action, which the handler's installation put back when it began.
void onFatalSignal(int signal, siginfo_t* /*info*/, void* context) {
    CrashText text;
    text << "brenvale: the game crashed of " << signalName(signal) << " (signal " << signal << "); its stack:\n";
    void* calls[deepestCrash];
    const int count = backtrace(calls, deepestCrash);
    int first = 0;
#if defined(__x86_64__)
    const auto* where = reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
    if (const auto found = std::find(calls, calls + count, where); found != calls + count)
        first = static_cast<int>(found - calls);
#else
    static_cast<void>(context);
#endif
    for (int call = first; call < count; ++call)
        writeCall(text, call - first, calls[call], call > first);
    for (auto rest = text.text(); !rest.empty();) {
        const auto written = write(STDERR_FILENO, rest.data(), rest.size());
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    raise(signal);
}

#endif

} // namespace

void reportCrashes() {
#ifdef _WIN32
    SetUnhandledExceptionFilter(onUnhandledException);
#else
    // The first call loads the unwinder, which must not happen in the handler.
    void* primer[1];
    backtrace(primer, 1);
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : fatalSignals)
        sigaction(signal, &action, nullptr);
#endif
}

} // namespace engine
