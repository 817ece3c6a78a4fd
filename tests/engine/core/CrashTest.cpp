#include "engine/core/Crash.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

// On a boundary of 256 bytes, so that the place of the fault in it shares all but the last two hexadecimal digits of
// its offset with the function's own.
[[gnu::noinline, gnu::aligned(256)]] void writeNowhere() {
    // Not null, which a sanitizer would take for its own fault, and read at run time, so that the compiler lets it be.
    const volatile std::uintptr_t nowhere = 16;
    *reinterpret_cast<volatile int*>(nowhere) = 1;
}

#ifndef _WIN32
[[gnu::noinline, gnu::aligned(256)]] void abortHere() {
    std::abort();
}
#endif

/// The line of a call in the function, whose module and offset the crashed process shares with this one although the
/// system loads it elsewhere. The pattern is of the few kinds that GoogleTest reads on every system.
std::string callIn(void (*function)()) {
    CodePlace place;
    EXPECT_TRUE(findCodePlace(reinterpret_cast<const void*>(function), place));
    const auto hexadecimal = [](std::uintptr_t address) { return fmt::format("0x{:x}", address >> 8); };
    return fmt::format(R"(#\w+ {}\+{}\w\w \({}\w\w in its debug file\))", place.module, hexadecimal(place.offset),
                       hexadecimal(place.fileAddress));
}

TEST(CrashDeathTest, LeavesTheStackWithPlacesThatTheDebugFileResolvesAndEndsAsItWould) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto crash = [](void (*function)()) {
        reportCrashes();
        function();
    };
#ifdef _WIN32
    EXPECT_EXIT(crash(writeNowhere), testing::ExitedWithCode(static_cast<int>(0xC0000005)),
                "the game crashed of an access violation \\(exception 0xc0000005\\); its stack:\n  " +
                    callIn(writeNowhere));
#else
    EXPECT_EXIT(crash(writeNowhere), testing::KilledBySignal(SIGSEGV),
                "the game crashed of SIGSEGV, a bad memory access \\(signal 11\\); its stack:\n  " +
                    callIn(writeNowhere));
    // The call that aborted stands below those of the C library that raised the signal.
    EXPECT_EXIT(crash(abortHere), testing::KilledBySignal(SIGABRT),
                "the game crashed of SIGABRT, an abort \\(signal 6\\); its stack:\n.*  " + callIn(abortHere));
#endif
}

} // namespace
} // namespace engine
