#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Hands each frame's time to the actions of the running nodes, and then to the nodes that advance every frame. It
/// only watches both, and forgets them when they end or leave the scene.
class ActionRunner {
public:
    void enlist(const std::shared_ptr<RunningAction>& action);
    void enlist(Node& node);
    /// Runs an action that belongs to no scene.
    [[nodiscard]] Subscription runAlone(Action action);

    /// What the actions that start from now on receive of the current frame.
    void setRestOfFrame(Duration rest) { _restOfFrame = rest; }
    [[nodiscard]] Duration restOfFrame() const { return _restOfFrame; }
    /// A pause in the middle of a frame keeps the rest of that frame for the actions that have not had it.
    void setPaused(bool paused) { _paused = paused; }
    [[nodiscard]] bool isPaused() const { return _paused; }

    void step(Duration elapsed);

private:
    void stepActions(Duration elapsed);
    void advanceNodes(Duration elapsed);

    std::vector<std::weak_ptr<RunningAction>> _actions;
    std::vector<std::weak_ptr<Node>> _nodes;
    Duration _restOfFrame{};
    bool _paused = false;
};

[[nodiscard]] ActionRunner& actionRunner();

} // namespace engine
