#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

/// Where an address of code lies, told so that the module's debug file resolves it whatever address the system loaded
/// the module at: the module's file name, the offset from its start, and the address that its debug file gives the
/// same instruction (on Windows the module's preferred image base plus the offset).
struct CodePlace {
    char module[64] = {};
    std::uintptr_t offset = 0;
    std::uintptr_t fileAddress = 0;
};

/// Whether the address lies in a loaded module. It allocates nothing, so that a crash may call it.
[[nodiscard]] bool findCodePlace(const void* address, CodePlace& place) noexcept;

/// Text of a fixed size, for what is written while the process may be broken: it allocates nothing and cuts off what
/// does not fit.
class CrashText {
public:
    /// A number written in hexadecimal, with "0x".
    struct Hex {
        std::uintptr_t value;
    };

    CrashText& operator<<(std::string_view text) noexcept;
    CrashText& operator<<(int number) noexcept;
    CrashText& operator<<(Hex number) noexcept;
    /// The code's place as "brenvale+0x1a2b (0x1a2b in its debug file)", or the bare address.
    CrashText& operator<<(const CodePlace& place) noexcept;

    [[nodiscard]] std::string_view text() const noexcept { return {_letters, _length}; }

private:
    char _letters[8192];
    std::size_t _length = 0;
};

/// From now on a crash writes the stack of the place where it happened to the console's error output and to the log,
/// then ends the process as it would have ended: a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS) still ends
/// it, and on Windows an exception that nothing handles ends it with the exception's code. A C++ exception that
/// nothing catches is told by its type and message, and ends the process as an abort. The first thread that crashes
/// reports; another that crashes meanwhile waits for the end. A signal that a sanitizer handles is left to it.
///
/// On Windows, once the report is written, the player is told by the function given, with the log that holds the
/// report (empty where none does). Elsewhere the handler may not allocate, and the console has the report.
void reportCrashes(void (*crashTold)(std::string_view logFile) = nullptr);

} // namespace engine
