#pragma once

#include "engine/scene/Action.h"

namespace engine {

/// The time that an action has yet to spend.
struct Budget {
    Duration time{};
    /// True until the action has finished its first step of this frame.
    bool atFrameStart = false;
};

/// An action as its node holds it.
struct RunningAction {
    RunningAction(Node& node, Action action) : node(&node), action(std::move(action)) {}

    /// False once a callback has stopped the action, taken its node off the scene or paused the game.
    [[nodiscard]] bool mayGoOn() const;

    /// Null once the action has ended.
    Node* node;
    Action action;
    Budget budget;
    bool enlisted = false;
};

/// A part of an action.
class Step {
public:
    virtual ~Step() = default;

    /// Spends from the budget, and answers whether the step has ended. One that goes on has spent it all, unless it
    /// was interrupted. One that has ended is ready to start again.
    virtual bool advance(const RunningAction& run, Budget& budget) = 0;
};

} // namespace engine
