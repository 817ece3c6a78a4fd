#include "tests/support/Killed.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {

bool killWhile(const std::function<void()>& work, const std::function<bool()>& isDue) {
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            work();
        } catch (...) {
        }
        raise(SIGKILL);
    }
    int status = 0;
    while (!isDue())
        if (waitpid(child, &status, WNOHANG) == child)
            return false;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

} // namespace support
