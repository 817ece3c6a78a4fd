#pragma once

#ifndef _WIN32
#include <signal.h>
#include <sys/mman.h>
#endif

#include <cstddef>

namespace engine {

/// The stack that a crash of this thread is reported on, so that an overflow of the thread's own stack is reported too.
/// Each thread that the engine starts holds one while it runs; the thread that called reportCrashes has one already,
/// and so has every thread of a sanitizer's, which keeps it. It is all inline, as the package's libraries start
/// threads too. Windows reports on the thread's own stack.
class CrashStack {
public:
#ifdef _WIN32
    // Made by hand, so that a holder that never reads it is not taken for an unused variable.
    CrashStack() {}
#else
    CrashStack() {
        stack_t present{};
        if (sigaltstack(nullptr, &present) != 0 || !(present.ss_flags & SS_DISABLE))
            return;
        void* room = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (room == MAP_FAILED)
            return;
        stack_t stack{};
        stack.ss_sp = room;
        stack.ss_size = size;
        if (sigaltstack(&stack, nullptr) == 0)
            _room = room;
        else
            munmap(room, size);
    }

    ~CrashStack() {
        if (!_room)
            return;
        stack_t none{};
        none.ss_flags = SS_DISABLE;
        sigaltstack(&none, nullptr);
        munmap(_room, size);
    }
#endif

    CrashStack(const CrashStack&) = delete;
    CrashStack& operator=(const CrashStack&) = delete;

private:
#ifndef _WIN32
    static constexpr std::size_t size = 64 * 1024;
    void* _room = nullptr;
#endif
};

} // namespace engine
