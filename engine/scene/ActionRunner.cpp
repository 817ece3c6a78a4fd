/*
 * Gives each frame's time first to the actions and then to the enlisted nodes, holding both by
 * weak pointers. An action's budget outlasts the frame, so time that a pause kept from it is added
 * to the next frame's.
 */
#include "engine/scene/ActionRunner.h"

#include "engine/scene/Node.h"
#include "engine/scene/Step.h"

#include <utility>

namespace engine {

void ActionRunner::enlist(const std::shared_ptr<RunningAction>& action) {
    if (std::exchange(action->enlisted, true))
        return;
    action->budget = {_restOfFrame};
    _actions.push_back(action);
}

void ActionRunner::enlist(Node& node) {
    if (!std::exchange(node._advanceEnlisted, true))
        _nodes.push_back(node.weak_from_this());
}

Subscription ActionRunner::runAlone(Action action) {
    const auto node = make<Node>();
    node->enter();
    node->run(std::move(action));
    // The deleter holds the node, so dropping the last copy of the subscription stops the action
    // and then lets the node go.
    return {node.get(), [node](void*) { node->stopAllActions(); }};
}

void ActionRunner::step(Duration elapsed) {
    if (_paused)
        return;
    stepActions(elapsed);
    advanceNodes(elapsed);
}

void ActionRunner::stepActions(Duration elapsed) {
    std::erase_if(_actions, [elapsed](const auto& entry) {
        const auto run = entry.lock();
        if (!run)
            return true;
        run->budget = {run->budget.time + elapsed, true};
        // A dropped action loses its mark, so that it can be enlisted again.
        run->enlisted = run->mayGoOn();
        return !run->enlisted;
    });
    // By index, since callbacks append to the list.
    for (std::size_t index = 0; index < _actions.size(); ++index) {
        const auto run = _actions[index].lock();
        if (!run || !run->mayGoOn())
            continue;
        const auto node = run->node->shared_from_this();
        // Stays true if the step throws, which ends the action.
        bool ended = true;
        guarded([&] { ended = run->action.step().advance(*run, run->budget); });
        // Otherwise an action started later, outside a call(), would receive this one's time.
        _restOfFrame = {};
        if (ended)
            ActionHandle(run).stop();
    }
}

void ActionRunner::advanceNodes(Duration elapsed) {
    std::erase_if(_nodes, [](const auto& entry) {
        const auto node = entry.lock();
        if (node)
            node->_advanceEnlisted = node->isRunning();
        return !node || !node->isRunning();
    });
    // Nodes that enlist during the loop wait for the next frame, unlike the actions above.
    for (std::size_t index = 0, count = _nodes.size(); index < count && !_paused; ++index) {
        if (const auto node = _nodes[index].lock(); node && node->isRunning())
            guarded([&] { keepingAlive(*node, [&] { node->advance(elapsed); }); });
    }
}

} // namespace engine
