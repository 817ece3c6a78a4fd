#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;
class Step;
struct RunningAction;

/// Something that a node does over time, built with the functions below and started with Node::run.
///
/// Time is exact: what a step leaves of a frame goes to the next step, and an action that is started from inside a
/// call() begins at that call's moment, with the rest of the same frame.
class Action {
public:
    explicit Action(std::unique_ptr<Step> step);
    Action(Action&&) noexcept;
    Action& operator=(Action&&) noexcept;
    ~Action();

    [[nodiscard]] Step& step() { return *_step; }

private:
    std::unique_ptr<Step> _step;
};

/// Watches a started action without keeping it alive.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<RunningAction> action) : _action(std::move(action)) {}

    /// Also from inside the action: none of its further steps runs.
    void stop();
    [[nodiscard]] bool isRunning() const;

private:
    std::weak_ptr<RunningAction> _action;
};

/// A wait of zero ends on the next frame.
[[nodiscard]] Action wait(Duration time);
[[nodiscard]] inline Action nextFrame() {
    return wait(Duration::zero());
}
/// An error in the callback reaches the error handler and ends the whole action.
[[nodiscard]] Action call(std::function<void()> callback);
[[nodiscard]] Action removeSelf();

[[nodiscard]] Action moveTo(Duration time, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
[[nodiscard]] Action moveBy(Duration time, Vec2 offset);
[[nodiscard]] Action rotateBy(Duration time, float degrees);
[[nodiscard]] Action scaleTo(Duration time, float scale);
[[nodiscard]] Action fadeOut(Duration time);
/// The ground of the four above: `begin` runs when the step starts, and `show` then receives the progress, 0 to 1.
[[nodiscard]] Action tween(Duration time, std::function<void(Node&)> begin, std::function<void(float)> show);

/// Here `begin` returns the function that receives the progress, so that it can capture the start values.
template <std::invocable<Node&> Begin>
[[nodiscard]] Action tween(Duration time, Begin begin) {
    auto show = std::make_shared<std::optional<std::invoke_result_t<Begin&, Node&>>>();
    return tween(
        time, [show, begin = std::move(begin)](Node& node) mutable { show->emplace(begin(node)); },
        [show](float progress) { (**show)(progress); });
}

/// Slows a tween towards its end.
[[nodiscard]] Action easeSineOut(Action action);

[[nodiscard]] Action sequence(std::vector<Action> steps);
/// Ends with the longest of its parts.
[[nodiscard]] Action together(std::vector<Action> parts);
/// A round that takes no time runs once a frame.
[[nodiscard]] Action repeatForever(Action round);

template <std::same_as<Action>... Actions>
[[nodiscard]] std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Steps>
[[nodiscard]] Action sequence(Steps... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <std::same_as<Action>... Parts>
[[nodiscard]] Action together(Parts... parts) {
    return together(actionList(std::move(parts)...));
}

[[nodiscard]] inline Action after(Duration delay, std::function<void()> callback) {
    return sequence(wait(delay), call(std::move(callback)));
}

} // namespace engine
