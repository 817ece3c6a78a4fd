/*
 * Moves the tutorial on one step at a time, through a handler where the step has one.
 */
#include "src/Guide/GuideManager.h"

#include "engine/io/Store.h"
#include "src/Public/UserDefault.h"

namespace brenvale {

GuideManager::GuideManager() : step(store().getFloat(setting::step)) {}

void GuideManager::nextStep(int stepId) {
    // Only the current step passes, so a repeated or early call changes nothing. Step 100 and
    // later ones never pass.
    if (step != static_cast<float>(stepId) || stepId >= lastStep)
        return;
    const auto handler = handlerOf(stepId);
    // At step 0 there is no handler, so the step becomes 1 at once. At step 1 guide1 runs, and the
    // step stays 1 until finishStep is called.
    if (!handler)
        return finishStep();
    print(fmt::format("--------------  guide step {}", step));
    (this->*handler)();
}

void GuideManager::finishStep() {
    print(fmt::format("--------------  finish step {}", step));
    ++step;
}

GuideManager::StepHandler GuideManager::handlerOf(int stepId) {
    return stepId == 1 ? &GuideManager::guide1 : nullptr;
}

void GuideManager::guide1() {
    print("-------------   赠送体力");
}

} // namespace brenvale
