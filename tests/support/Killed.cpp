#include "tests/support/Killed.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

#else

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

#endif

} // namespace support
