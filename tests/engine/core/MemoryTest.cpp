#include "engine/core/Memory.h"
#include "tests/support/EngineTest.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <thread>

namespace engine {
namespace {

using Memory = EngineTest;

/// The C library sets its heap up at the first call that reads it or trims it. Where a sanitizer's allocator stands in
/// for the C library's, that call comes from the game: a measure of the heap when a layout closes, or the trim after a
/// sound's decoding on a worker, and two of them at once would read a heap that is half set up. So each child process
/// here makes its first two measures on two threads at once, from the heap as a started engine left it.
TEST_F(Memory, TwoThreadsMeasureTheHeapAtOnceFromTheStart) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows cannot fork, which this test needs for a process whose heap is as the start left it";
#else
    constexpr int children = 40;
    int survivors = 0;
    for (int child = 0; child < children; ++child) {
        const pid_t id = fork();
        ASSERT_NE(id, -1);
        if (id == 0) {
            // Each thread measures as soon as both are ready.
            std::atomic<int> ready = 0;
            const auto measure = [&] {
                ++ready;
                while (ready < 2) {
                }
                static_cast<void>(heapInUse());
            };
            std::thread other(measure);
            measure();
            other.join();
            _exit(0);
        }
        int status = 0;
        waitpid(id, &status, 0);
        survivors += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    EXPECT_EQ(survivors, children);
#endif
}

} // namespace
} // namespace engine
