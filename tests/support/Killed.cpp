#include "tests/support/Killed.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#endif

#include <cstdlib>
#include <stdexcept>

namespace support {

#ifdef _WIN32

bool killWhile(const std::function<void()>& /*work*/, const std::function<bool()>& /*isDue*/) {
    throw std::runtime_error(std::string(noKilling));
}

void dieNow() {
    std::_Exit(EXIT_FAILURE);
}

void dieBeforeRenamingOnto(const std::filesystem::path& /*target*/) {
    throw std::runtime_error(std::string(noKilling));
}

#else

namespace {

/// Set only in a child of killWhile, whose one thread is the one that forked; the parent's threads only read it.
std::optional<std::filesystem::path> deadlyTarget;

} // namespace

bool killWhile(const std::function<void()>& work, const std::function<bool()>& isDue) {
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            work();
        } catch (...) {
        }
        dieNow();
    }
    int status = 0;
    while (!isDue())
        if (waitpid(child, &status, WNOHANG) == child)
            return false;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

void dieNow() {
    raise(SIGKILL);
    std::_Exit(EXIT_FAILURE);
}

void dieBeforeRenamingOnto(const std::filesystem::path& target) {
    deadlyTarget = target;
}

#endif

} // namespace support

#ifndef _WIN32
/// Every rename of the test programs, std::filesystem's among them, passes here on its way to the C library's.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (support::deadlyTarget && std::filesystem::path(to) == *support::deadlyTarget)
        support::dieNow();
    using Rename = int (*)(const char*, const char*);
    const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}
#endif
