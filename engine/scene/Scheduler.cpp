/*
 * Builds a repeating call as an endless action that runs without a node, with each call wrapped in
 * `guarded`.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Error.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

Subscription Scheduler::every(Duration interval, std::function<void()> callback) {
    return actionRunner().runAlone(
        repeatForever(after(interval, [callback = std::move(callback)] { guarded(callback); })));
}

} // namespace engine
