#include "engine/core/Memory.h"
#include "tests/support/EngineTest.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using Memory = EngineTest;

/// The C library sets its heap up at the first call that reads it or trims it. Where a sanitizer's allocator stands in
/// for the C library's, that call comes from the game: a measure of the heap when a layout closes, or the trim after a
/// sound's decoding on a worker, and two of them at once would read a heap that is half set up. So each run here is a
/// process of its own, whose engine starts as the game's does, and which then makes its first two measures on two
/// threads at once.
TEST_F(Memory, TwoThreadsMeasureTheHeapAtOnceFromTheStart) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' heap is set up before the program runs";
#else
    // Each run starts the test program afresh: a fork of this process, whose engine has threads, could take with it a
    // lock of the allocator that one of them held, and wait on it for ever.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto measureOnTwoThreadsAtOnce = [] {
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
        std::_Exit(0);
    };
    constexpr int runs = 20;
    for (int run = 0; run < runs; ++run)
        EXPECT_EXIT(measureOnTwoThreadsAtOnce(), testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace engine
