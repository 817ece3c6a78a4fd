/*
 * Implements the steps that actions are built of, and the handle that stops them. A step takes the
 * time it needs from the budget, leaves the rest and returns true once it has ended; a container
 * hands its budget to the steps inside it. Containers ask mayGoOn before each step, since a
 * callback may have stopped the action or paused everything. A container that has ended is ready
 * to start again, which repeatForever relies on.
 */
#include "engine/scene/Action.h"

#include "engine/scene/ActionRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Step.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

class NextFrame : public Step {
public:
    // Later in a sequence the flag is false, so the wait takes the rest of the frame and ends at
    // the start of the next one, with that frame's time untouched.
    bool advance(const RunningAction&, Budget& budget) override {
        if (!budget.atFrameStart)
            budget.time = {};
        return budget.atFrameStart;
    }
};

class Call : public Step {
public:
    explicit Call(std::function<void()> callback) : _callback(std::move(callback)) {}

    bool advance(const RunningAction& run, Budget& budget) override {
        // This must come before the callback, as an action started there takes its first time from
        // it.
        actionRunner().setRestOfFrame(budget.time);
        if (_callback)
            keepingAlive(*run.node, _callback);
        return true;
    }

private:
    std::function<void()> _callback;
};

class Sequence : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : _steps(std::move(steps)) {}

    bool advance(const RunningAction& run, Budget& budget) override {
        for (; _current < _steps.size(); ++_current) {
            if (!run.mayGoOn() || !_steps[_current].step().advance(run, budget))
                return false;
            budget.atFrameStart = false;
        }
        _current = 0;
        return true;
    }

private:
    std::vector<Action> _steps;
    std::size_t _current = 0;
};

class Together : public Step {
public:
    explicit Together(std::vector<Action> parts) {
        for (auto& part : parts)
            _parts.push_back({std::move(part)});
    }

    bool advance(const RunningAction& run, Budget& budget) override {
        for (auto& part : _parts) {
            // A part that has ended goes on saving time, so that the smallest remainder is what
            // the longest part leaves. With waits of 10 and 20 ms and frames of 16 ms, the second
            // frame leaves 22 and 12, and 12 goes to the next step.
            part.budget = {part.budget.time + budget.time, budget.atFrameStart};
            if (!part.ended && run.mayGoOn())
                part.ended = part.action.step().advance(run, part.budget);
        }
        if (!std::ranges::all_of(_parts, &Part::ended)) {
            budget.time = {};
            return false;
        }
        // Without parts the budget stays as it came.
        if (!_parts.empty())
            budget.time = Duration::max();
        for (auto& part : _parts) {
            budget.time = std::min(budget.time, std::exchange(part.budget.time, {}));
            part.ended = false;
        }
        return true;
    }

private:
    struct Part {
        Action action;
        Budget budget;
        bool ended = false;
    };

    std::vector<Part> _parts;
};

class Forever : public Step {
public:
    explicit Forever(Action round) : _round(std::move(round)) {}

    bool advance(const RunningAction& run, Budget& budget) override {
        while (run.mayGoOn()) {
            const bool resumed = std::exchange(_midRound, true);
            const auto before = budget.time;
            if (!_round.step().advance(run, budget))
                break;
            _midRound = false;
            budget.atFrameStart = false;
            // A fresh round that took no time would repeat without end, so it gives up the frame.
            // A resumed round is exempt: otherwise a round of call() and nextFrame() would run
            // only every second frame.
            if (!resumed && budget.time == before) {
                budget.time = {};
                break;
            }
        }
        return false;
    }

private:
    Action _round;
    bool _midRound = false;
};

} // namespace

Action::Action(std::unique_ptr<Step> step) : _step(std::move(step)) {}
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(Action&&) noexcept = default;
Action::~Action() = default;

bool RunningAction::mayGoOn() const {
    return node && node->isRunning() && !actionRunner().isPaused();
}

void ActionHandle::stop() {
    // The node is cleared before the erasure, which makes mayGoOn false for steps still under way.
    // The local pointer keeps the action alive while the node lets go of it.
    if (const auto action = _action.lock(); action && action->node)
        std::erase(std::exchange(action->node, nullptr)->_actions, action);
}

bool ActionHandle::isRunning() const {
    const auto action = _action.lock();
    return action && action->node;
}

Action wait(Duration time) {
    return time > Duration::zero() ? tween(time, {}, {}) : Action(std::make_unique<NextFrame>());
}

Action call(std::function<void()> callback) {
    return Action(std::make_unique<Call>(std::move(callback)));
}

Action removeSelf() {
    return tween(Duration::zero(), &Node::removeFromParent, {});
}

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action together(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

Action repeatForever(Action round) {
    return Action(std::make_unique<Forever>(std::move(round)));
}

} // namespace engine
