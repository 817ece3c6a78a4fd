#include "tests/support/Killed.h"

#ifndef _WIN32
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace support {

#ifdef _WIN32

bool killWhile(const std::function<void()>& /*work*/, const std::function<bool()>& /*isDue*/) {
    throw std::runtime_error(std::string(noKilling));
}

int killAtRename(const std::function<void()>& /*work*/, int /*rename*/) {
    throw std::runtime_error(std::string(noKilling));
}

void dieNow() {
    std::_Exit(EXIT_FAILURE);
}

#else

namespace {

/// A process of its own that runs the work, after `first` when it is given, and dies.
pid_t startChild(const std::function<void()>& work, void (*first)() = nullptr) {
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        if (first)
            first();
        try {
            work();
        } catch (...) {
        }
        dieNow();
    }
    return child;
}

void* argument(std::intptr_t value) {
    return reinterpret_cast<void*>(value);
}

} // namespace

bool killWhile(const std::function<void()>& work, const std::function<bool()>& isDue) {
    const pid_t child = startChild(work);
    int status = 0;
    while (!isDue())
        if (waitpid(child, &status, WNOHANG) == child)
            return false;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

int killAtRename(const std::function<void()>& work, int rename) {
    // The child waits until this process follows its calls to the system.
    const pid_t child = startChild(work, [] {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
    });
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, argument(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int renames = 0, signal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, argument(std::exchange(signal, 0)));
        if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
            return renames;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info call{};
        const bool isRename =
            ptrace(PTRACE_GET_SYSCALL_INFO, child, argument(sizeof call), &call) > 0 &&
            call.op == PTRACE_SYSCALL_INFO_ENTRY &&
            (call.entry.nr == SYS_rename || call.entry.nr == SYS_renameat || call.entry.nr == SYS_renameat2);
        if (isRename && ++renames == rename) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return renames;
        }
    }
}

void dieNow() {
    raise(SIGKILL);
    std::_Exit(EXIT_FAILURE);
}

#endif

} // namespace support
