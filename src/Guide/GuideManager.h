#pragma once

#include "src/Prelude.h"

namespace brenvale {

/// Counts the tutorial's steps. It starts at the stored step, and never stores its progress.
class GuideManager {
public:
    static constexpr std::string_view moduleName = "Guide.GuideManager";

    GuideManager();

    /// Goes on with that step if it is the current one. A step with a handler is finished by the handler, when it sees
    /// fit; any other is passed over.
    void nextStep(int stepId);
    void finishStep();

private:
    using StepHandler = void (GuideManager::*)();

    static constexpr int lastStep = 100;

    [[nodiscard]] static StepHandler handlerOf(int stepId);
    void guide1();

    float step;
};

inline constexpr Global<GuideManager> guideManager{"GuideManager"};

} // namespace brenvale
