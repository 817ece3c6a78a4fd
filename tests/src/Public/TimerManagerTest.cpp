/*
 * Runs countdowns on the game's clock and compares, as one string, which callbacks were heard and
 * with what time left. noting() makes callbacks that append to the shared notes, and heardIn()
 * lets time pass and takes the notes away, so each expectation covers its own stretch of time. The
 * order of the words in the string is part of what is checked.
 */
#include "src/Public/TimerManager.h"

#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

struct Countdowns : GameTest {
    Countdowns() { startGame(); }

    // The callback writes its word and the whole seconds left, as in "t2 ", and then runs andThen.
    // The note comes first, so it is kept even when andThen changes the countdowns or restarts the
    // game.
    TimerManager::OnTick noting(
        std::string word, std::function<void()> andThen = [] {}) {
        return [this, word, andThen](const TimerManager::Countdown& countdown) {
            notes += fmt::format("{}{} ", word, countdown.time.count());
            andThen();
        };
    }
    std::string heardIn(Duration time) {
        play(time, 100ms);
        // The exchange empties the notes as it returns them, so nothing is heard twice.
        return std::exchange(notes, {});
    }

    std::string notes;
};

TEST_F(Countdowns, CompleteOnceAndGoOnBelowZeroWhileTheTickRuns) {
    timer->joinCountTimer("a", 2s, noting("over"), noting("t"));
    EXPECT_EQ(heardIn(2s), "");
    timer->start();
    // A second start must not add a second tick, or each time below would be heard twice or run
    // down twice as fast.
    timer->start();
    EXPECT_EQ(heardIn(2s), "t2 t1 ");
    timer->closeSchedule();
    timer->setRealTime(1000s);
    EXPECT_EQ(heardIn(2s), "");
    timer->restartSchedule();
    // The countdown resumes at 0, where it stood when the tick was closed; neither the closed time
    // nor the new real time moved it. The tick listener is heard before the completion, and then
    // the count goes on below zero.
    EXPECT_EQ(heardIn(3s), "t0 over0 t-1 t-2 ");

    timer->reviseCountTimeById("a", 1s);
    timer->stopCallBackEverySecond("a");
    // Three ticks hand out 1, 0 and -1. The revised time passes zero again, so the completion is
    // heard again, while the tick listener is silent. The count then stands at -2, the value for
    // the next tick.
    EXPECT_EQ(heardIn(3s), "over0 ");
    EXPECT_EQ(timer->getCountTimeById("a"), -2s);

    timer->joinCountTimer(1, -4s, noting("late"), noting("t"));
    timer->joinCountTimer(2, 4s, noting("early"));
    timer->reviseCountTime();
    // Without any time passing, the revision brings the countdowns below zero up to 0. The one
    // joined at -4 s completes with 0 and without its tick listener. "a" goes from -2 s to 0 s
    // with no new completion, and the one with 4 s left is not heard.
    EXPECT_EQ(heardIn(0s), "late0 ");
    EXPECT_EQ(timer->getCountTimeById("a"), 0s);
    timer->cleanTimer();
    EXPECT_EQ(timer->getCountTimeById(2), std::nullopt);
}

TEST_F(Countdowns, JoiningAgainKeepsTheListenersAndDropsTheCompletion) {
    auto label = make<Node>();
    timer->start();
    timer->bindCountTimeWithIdAndNode(1, *label, noting("never"));
    // No countdown has this id yet, so the binding is refused with a message, and its listener
    // must stay unheard after the id is joined below.
    EXPECT_TRUE(printed("error : Id is nil"));

    timer->joinCountTimer(1, 9s, noting("over"), noting("t"));
    timer->bindCountTimeWithIdAndNode(1, *label, noting("n"));
    timer->joinCountTimer(1, 0s);
    // Joining again without callbacks keeps "t" and the node's "n", but "over" is gone although
    // the count is at zero.
    EXPECT_EQ(heardIn(1s), "t0 n0 ");
    timer->stopCountTimeWithIdAndNode(1, *label);
    EXPECT_EQ(heardIn(1s), "t-1 ");
    timer->bindCountTimeWithIdAndNode(1, *label, noting("gone"));
    label.reset();
    // The node was destroyed without being unbound. Its listener falls silent, and the countdown's
    // own goes on.
    EXPECT_EQ(heardIn(1s), "t-2 ");
}

TEST_F(Countdowns, CallbacksMayChangeThemInTheMiddleOfATick) {
    timer->joinCountTimer(1, 0s, noting("over"), noting("a", [this] {
                              timer->leaveCountTimer(1);
                              timer->leaveCountTimer(2);
                              timer->joinCountTimer(0, 7s, {}, noting("new"));
                          }));
    timer->joinCountTimer(2, 5s, {}, noting("b"));
    timer->joinCountTimer(3, 5s, {}, noting("c", [this] { timer->joinCountTimer(3, 9s, {}, noting("again")); }));
    timer->joinCountTimer(4, 5s, {}, noting("d"));
    timer->start();
    // The first countdown removes itself and still completes. The second is removed before its
    // turn and is not heard, and the new one with id 0 waits for the next tick. The third is
    // replaced during its own call.
    EXPECT_EQ(heardIn(1s), "a0 over0 c5 d5 ");
    // Both replacements begin with their full time, 7 and 9, so the tick that joined them did not
    // count them down. The fourth has gone on undisturbed from 5 to 4.
    EXPECT_EQ(heardIn(1s), "new7 again9 d4 ");
}

TEST_F(Countdowns, ASoftRestartStopsTheTickEvenFromInsideIt) {
    timer->joinCountTimer(1, 5s, {}, noting("t", [] {
                              restoreSnapshots();
                              main(true);
                          }));
    timer->start();
    // Four seconds would bring four notes if the old tick went on; only the one whose callback
    // restarted the game is heard. The countdown itself is unknown afterwards.
    EXPECT_EQ(heardIn(4s), "t5 ");
    EXPECT_EQ(timer->getCountTimeById(1), std::nullopt);
}

} // namespace
} // namespace brenvale
