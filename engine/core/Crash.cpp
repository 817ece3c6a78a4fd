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
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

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

/// What ended the game through std::terminate: the exception that nothing caught, by its type and, where it has one,
/// its message. The heap is most likely whole here, as no fault of memory brought the end.
void describeTermination(CrashText& text) {
    text << "brenvale: the game crashed of ";
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) {
        text << "a call of std::terminate with no exception; its stack:\n";
        return;
    }
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    text << "an exception that nothing caught, of type " << (status == 0 && name ? name : type->name());
    std::free(name);
    try {
        throw;
    } catch (const std::exception& error) {
        text << ": " << error.what();
    } catch (...) {
        // It carries no message.
    }
    text << "; its stack:\n";
}

// The state of the crash handlers is the process's own, as the handlers are: the one piece of state outside the
// engine.

#ifdef _WIN32

/// The exceptions by which the C++ runtime throws and unwinds; the highest byte tells which of them it is.
constexpr DWORD cppExceptions = 0x20474343;
/// How a program ends that the C++ runtime ends with std::abort.
constexpr UINT abortStatus = 3;

/// The thread that reports a crash, 0 while none does.
std::atomic<DWORD> reporter = 0;
/// Told after the report, where the log is.
void (*tellPlayer)(std::string_view logFile) = nullptr;

/// The first thread that crashes reports; another that crashes meanwhile waits until the first ends the process. A
/// crash of the reporter while it reports ends the process at once.
void claimReport(UINT status) {
    DWORD none = 0;
    if (reporter.compare_exchange_strong(none, GetCurrentThreadId()))
        return;
    if (none == GetCurrentThreadId())
        TerminateProcess(GetCurrentProcess(), status);
    for (;;)
        Sleep(INFINITE);
}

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
/// that the crash broke may then fail, after the console has it. Then the player is told where the log is: started
/// from Explorer, the game has no console, and its window would vanish without a word.
void tell(const CrashText& text) {
    writeOut(text.text());
    const auto logFile = recordCrash(text.text());
    if (tellPlayer)
        tellPlayer(logFile);
}

/// The process ends with the exception's code, as it would have, but without waiting on a debugger or a report to the
/// system's maker, which would hold it.
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* exception) {
    const auto& record = *exception->ExceptionRecord;
    const auto code = record.ExceptionCode;
    // A C++ exception that no frame catches comes here before the runtime has given up on it. Let go, the runtime
    // calls std::terminate, whose report tells the exception's type and message.
    if ((code & 0x20ffffff) == cppExceptions && !(record.ExceptionFlags & EXCEPTION_NONCONTINUABLE))
        return EXCEPTION_CONTINUE_EXECUTION;
    claimReport(code);
    CrashText text;
    text << "brenvale: the game crashed of " << exceptionName(code) << " (exception "
         << CrashText::Hex{static_cast<std::uintptr_t>(code)} << "); its stack:\n";
    writeStack(text, *exception->ContextRecord);
    tell(text);
    return EXCEPTION_EXECUTE_HANDLER;
}

/// Starts from its own place: the exception was not unwound, so the place where it was thrown is on the stack below.
[[noreturn]] void onTerminate() {
    claimReport(abortStatus);
    CrashText text;
    describeTermination(text);
    CONTEXT context{};
    RtlCaptureContext(&context);
    writeStack(text, context);
    tell(text);
    TerminateProcess(GetCurrentProcess(), abortStatus);
    std::_Exit(abortStatus);
}

#else

constexpr int fatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// The stack that the handler runs on in the thread that installed it, so that an overflow of its stack is reported
// too; every other thread of the engine's has a CrashStack.
alignas(16) char alternateStack[64 * 1024];

/// The thread that reports a crash, 0 while none does.
std::atomic<pid_t> reporter = 0;

/// Ends the process with the signal's default action, at once.
[[noreturn]] void endWith(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
    raise(signal);
    _exit(128 + signal);
}

/// The first thread that crashes reports; another that crashes meanwhile waits until the first ends the process,
/// where the signal's default action would have ended it before the report was out. A crash of the reporter while it
/// reports ends the process at once.
void claimReport(int signal) {
    pid_t none = 0;
    if (reporter.compare_exchange_strong(none, gettid()))
        return;
    if (none == gettid())
        endWith(signal);
    for (;;)
        pause();
}

void writeOut(std::string_view text) {
    for (auto rest = text; !rest.empty();) {
        const auto written = write(STDERR_FILENO, rest.data(), rest.size());
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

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
/// the signal's default action.
void onFatalSignal(int signal, siginfo_t* /*info*/, void* context) {
    claimReport(signal);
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
    writeOut(text.text());
    endWith(signal);
}

/// Starts from its own place: the exception was not unwound, so the place where it was thrown is on the stack below.
/// It ends as the C++ runtime would have, with an abort.
[[noreturn]] void onTerminate() {
    claimReport(SIGABRT);
    CrashText text;
    describeTermination(text);
    void* calls[deepestCrash];
    const int count = backtrace(calls, deepestCrash);
    for (int call = 0; call < count; ++call)
        writeCall(text, call, calls[call], call > 0);
    writeOut(text.text());
    endWith(SIGABRT);
}

#endif

} // namespace

void reportCrashes(void (*crashTold)(std::string_view logFile)) {
    std::set_terminate(onTerminate);
#ifdef _WIN32
    tellPlayer = crashTold;
    SetUnhandledExceptionFilter(onUnhandledException);
#else
    static_cast<void>(crashTold);
    // The first call loads the unwinder, which must not happen in the handler.
    void* primer[1];
    backtrace(primer, 1);
    // A sanitizer gives each thread a stack of its own, which stays.
    if (stack_t present{}; sigaltstack(nullptr, &present) == 0 && (present.ss_flags & SS_DISABLE)) {
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : fatalSignals) {
        // A signal that is handled already is a sanitizer's, whose report tells more than this one would: it stays
        // with it.
        struct sigaction present {};
        sigaction(signal, nullptr, &present);
        const bool ours = (present.sa_flags & SA_SIGINFO) && present.sa_sigaction == onFatalSignal;
        if (ours || present.sa_handler == SIG_DFL)
            sigaction(signal, &action, nullptr);
    }
#endif
}

} // namespace engine
