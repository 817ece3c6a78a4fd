/*
 * Calls the guide's steps in and out of order and compares the log lines, once from a fresh start
 * and once from a stored step 99.
 */
#include "src/Guide/GuideManager.h"

#include "engine/io/Store.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using Guide = GameTest;
using testing::ElementsAre;

TEST_F(Guide, PassesOverStepsWithoutAHandlerAndStoresNothing) {
    const auto saidAt = [this](std::initializer_list<int> steps) {
        console.clear();
        for (const int step : steps)
            guideManager->nextStep(step);
        return console;
    };
    launchGame();
    EXPECT_THAT(saidAt({1, 0, 2, 1, 2}), ElementsAre("--------------  finish step 0", "--------------  guide step 1",
                                                     "-------------   赠送体力"));
    // The fallback of -1 tells a missing setting from a stored 0.
    EXPECT_EQ(store().getFloat("step", -1), 0);

    store().setFloat("step", 99);
    // Written out before the next start reads the settings.
    store().flush();
    launchGame();
    EXPECT_THAT(saidAt({0, 99, 100, 101}), ElementsAre("--------------  finish step 99"));
}

} // namespace
} // namespace brenvale
