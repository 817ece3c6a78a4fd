/*
 * Checks that jobs run off the main thread while their completions, and calls that are posted, run
 * on it, bound to the lifetime of an owner. Frames drive the posted calls, and finishWork() waits
 * until the queue is idle. The string that the callbacks append to records which ran and in what
 * order.
 */
#include "engine/core/MainQueue.h"
#include "tests/support/EngineTest.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

struct Background : EngineTest {
    void finishWork() {
        waitUntil([] { return !mainQueue().isBusy(); });
    }

    Lifetime owner;
    std::string calls;
};

TEST_F(Background, WorkRunsElsewhereAndCompletesOnTheMainThreadEvenWhilePaused) {
    const auto mainThread = std::this_thread::get_id();
    director().pause();
    for (int job = 0; job < 20; ++job)
        mainQueue().inBackground(owner, [&]() -> MainQueue::Completion {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            return [&] { calls += std::this_thread::get_id() == mainThread ? "m" : "?"; };
        });
    mainQueue().inBackground(owner, []() -> MainQueue::Completion { fail("bad picture"); });
    finishWork();

    EXPECT_EQ(calls, std::string(20, 'm'));
    EXPECT_THAT(takeErrors(), ElementsAre("bad picture"));
}

TEST_F(Background, ACompletionMayFailEndAnotherOwnerOrPostForTheNextFrame) {
    std::optional<Lifetime> other(std::in_place);
    mainQueue().post(owner, [&] {
        // Ends the owner of a call already in the queue, so "orphan" is dropped.
        other.reset();
        // Posted while the queue is being run, so it waits for the second frame; the failure below
        // does not undo it.
        mainQueue().post(owner, [&] { calls += " later"; });
        fail("clumsy");
    });
    mainQueue().post(*other, [&] { calls += "orphan"; });
    mainQueue().post(owner, [&] { calls += "now"; });

    frame();
    EXPECT_EQ(calls, "now");
    frame();
    EXPECT_EQ(calls, "now later");
    EXPECT_THAT(takeErrors(), ElementsAre("clumsy"));
}

TEST_F(Background, TheEnginesEndWaitsForTheWorkInHandAndCompletesNothing) {
    std::atomic<int> begun = 0, ended = 0;
    for (int job = 0; job < 50; ++job)
        mainQueue().inBackground(owner, [&]() -> MainQueue::Completion {
            ++begun;
            std::this_thread::yield();
            ++ended;
            return [&] { calls += "too late"; };
        });
    // Spun rather than waited on: where the standard library has no futex, a notification can be lost.
    while (begun == 0)
        std::this_thread::yield();
    stop();

    // Jobs that had not begun may be dropped, so the two counts agree without having to reach 50.
    EXPECT_EQ(begun, ended);
    EXPECT_EQ(calls, "");
}

} // namespace
} // namespace engine
