#include "engine/core/Crash.h"
#include "engine/core/CrashStack.h"
#include "engine/core/MainQueue.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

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

[[gnu::noinline, gnu::aligned(256)]] void throwHere() {
    throw std::out_of_range("the board has no cell 7");
}

[[gnu::noinline, gnu::aligned(256)]] void throwNumber() {
    throw 42;
}

/// Calls itself until the thread's stack is gone; the end that never comes keeps the compiler from seeing that.
[[gnu::noinline]] int goDeeper(int depth) {
    volatile char room[512];
    room[depth % sizeof room] = static_cast<char>(depth);
    static const volatile int never = -1;
    if (depth == never)
        return 0;
    return goDeeper(depth + 1) + room[0];
}

/// The line of a call in the function, whose module and offset the crashed process shares with this one although the
/// system loads it elsewhere. The pattern is of the few kinds that GoogleTest reads on every system.
std::string callIn(void (*function)()) {
    CodePlace place;
    EXPECT_TRUE(findCodePlace(reinterpret_cast<const void*>(function), place));
    const auto hexadecimal = [](std::uintptr_t address) { return fmt::format("0x{:x}", address >> 8); };
    return fmt::format(R"(#\w+ {}\+{}\w\w \({}\w\w in its debug file\))", place.module, hexadecimal(place.offset),
                       hexadecimal(place.fileAddress));
}

/// What a crash ends with where the handler reports it, and the words that start the report.
#ifdef _WIN32
const auto accessViolation = testing::ExitedWithCode(static_cast<int>(0xC0000005));
const std::string accessViolationReport = "the game crashed of an access violation \\(exception 0xc0000005\\)";
// As the C++ runtime's abort ends a program.
const auto uncaught = testing::ExitedWithCode(3);
#else
const auto accessViolation = testing::KilledBySignal(SIGSEGV);
const std::string accessViolationReport = "the game crashed of SIGSEGV, a bad memory access \\(signal 11\\)";
const auto uncaught = testing::KilledBySignal(SIGABRT);
#endif

/// Whether the build reports faults of memory through a sanitizer, which the handler leaves them to.
constexpr bool sanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

/// The text holds the pattern, and one report only.
testing::Matcher<const std::string&> oneReport(const std::string& pattern) {
    return testing::AllOf(testing::ContainsRegex(pattern), testing::Truly([](const std::string& text) {
                              const std::string_view start = "the game crashed";
                              const auto first = text.find(start);
                              return first != text.npos && text.find(start, first + 1) == text.npos;
                          }));
}

struct CrashDeathTest : testing::Test {
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CrashDeathTest, LeavesTheStackWithPlacesThatTheDebugFileResolvesAndEndsAsItWould) {
    const auto crash = [](void (*function)()) {
        reportCrashes();
        function();
    };
    if (sanitized)
        EXPECT_EXIT(crash(writeNowhere), testing::ExitedWithCode(1), "AddressSanitizer: SEGV");
    else
        EXPECT_EXIT(crash(writeNowhere), accessViolation,
                    accessViolationReport + "; its stack:\n  " + callIn(writeNowhere));
#ifdef _WIN32
    // Once the report is out, the player is told of it, with the log that holds it: none here, where no game runs.
    const auto toldAfterTheReport = testing::Truly([](const std::string& text) {
        const auto told = text.find("told of the crash, with the log \"\"");
        return told != text.npos && text.find("its stack:") < told;
    });
    EXPECT_EXIT(
        {
            reportCrashes([](std::string_view logFile) {
                std::fputs(fmt::format("told of the crash, with the log \"{}\"\n", logFile).c_str(), stderr);
                std::fflush(stderr);
            });
            writeNowhere();
        },
        accessViolation, toldAfterTheReport);
#else
    // The call that aborted stands below those of the C library that raised the signal.
    EXPECT_EXIT(crash(abortHere), testing::KilledBySignal(SIGABRT),
                "the game crashed of SIGABRT, an abort \\(signal 6\\); its stack:\n.*  " + callIn(abortHere));
#endif
}

TEST_F(CrashDeathTest, TwoThreadsThatCrashAtOnceLeaveOneReport) {
    const auto crashTwice = [] {
        reportCrashes();
        std::atomic<int> ready = 0;
        const auto crash = [&ready] {
            ++ready;
            while (ready < 2) {
            }
            writeNowhere();
        };
        std::thread other([&crash] {
            const CrashStack stack;
            crash();
        });
        crash();
        other.join();
    };
    if (sanitized)
        EXPECT_EXIT(crashTwice(), testing::ExitedWithCode(1), "AddressSanitizer: SEGV");
    else
        EXPECT_EXIT(crashTwice(), accessViolation, oneReport(accessViolationReport + "; its stack:\n  #0 "));
}

TEST_F(CrashDeathTest, AnOverflowOfAWorkersStackIsReported) {
#ifdef _WIN32
    GTEST_SKIP()
        << "Wine ends a thread whose stack overflowed without an exception to report, and the queue then waits "
           "for it for ever";
#endif
    const auto overflow = [] {
        reportCrashes();
        MainQueue queue;
        const Lifetime owner;
        std::atomic<bool> done = false;
        queue.inBackground(owner, [&done] {
            done = goDeeper(0) != 0;
            return MainQueue::Completion();
        });
        queue.settle();
    };
    if (sanitized)
        EXPECT_EXIT(overflow(), testing::ExitedWithCode(1), "AddressSanitizer: stack-overflow");
    else
        EXPECT_EXIT(overflow(), accessViolation, oneReport(accessViolationReport + "; its stack:\n  #0 "));
}

TEST_F(CrashDeathTest, AnExceptionThatNothingCatchesIsReportedByItsTypeAndMessage) {
    // On a thread of its own, where no test's frame catches it.
    const auto crash = [](void (*function)()) {
        reportCrashes();
        std::thread(function).join();
    };
    // The place where it was thrown stands below the runtime's own calls.
    EXPECT_EXIT(crash(throwHere), uncaught,
                testing::AllOf(oneReport("the game crashed of an exception that nothing caught, of type "
                                         "std::out_of_range: the board has no cell 7; its stack:\n"),
                               testing::ContainsRegex(callIn(throwHere))));
    EXPECT_EXIT(crash(throwNumber), uncaught,
                testing::AllOf(oneReport("the game crashed of an exception that nothing caught, of type int; its "
                                         "stack:\n"),
                               testing::ContainsRegex(callIn(throwNumber))));
}

} // namespace
} // namespace engine
