/*
 * Implements actions that change a value over time, all on one step type. Each frame the step
 * spends what it needs from the budget and shows its progress, and it leaves the rest to whatever
 * comes next. The actions read their starting value from the node when they begin, not when they
 * are built, so they go on from wherever earlier actions left it.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Step.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

class Tween : public Step {
public:
    Tween(Duration time, std::function<void(Node&)> begin, std::function<void(float)> show)
        : _time(std::max(time, Duration::zero())), _begin(std::move(begin)), _show(std::move(show)) {}

    void easeOut() { _easesOut = true; }

    bool advance(const RunningAction& run, Budget& budget) override {
        // Runs once per pass, even when the budget is empty.
        if (!std::exchange(_begun, true) && _begin)
            _begin(*run.node);
        // With 0.9 s of 1 s passed and 0.25 s in the budget, it spends 0.1 s and leaves 0.15 s.
        const auto spent = std::min(budget.time, _time - _passed);
        budget.time -= spent;
        _passed += spent;
        if (_show)
            _show(progress());
        if (_passed < _time)
            return false;
        // Made ready for another pass, in which `_begin` runs again.
        _begun = false;
        _passed = {};
        return true;
    }

private:
    [[nodiscard]] float progress() const {
        // Ends on exactly 1, without rounding, and keeps a tween of no time from dividing zero by
        // zero.
        if (_passed == _time)
            return 1;
        const float share = toSeconds(_passed) / toSeconds(_time);
        return _easesOut ? std::sin(share * std::numbers::pi_v<float> / 2) : share;
    }

    Duration _time;
    std::function<void(Node&)> _begin;
    std::function<void(float)> _show;
    Duration _passed{};
    bool _begun = false;
    bool _easesOut = false;
};

} // namespace

Action tween(Duration time, std::function<void(Node&)> begin, std::function<void(float)> show) {
    return Action(std::make_unique<Tween>(time, std::move(begin), std::move(show)));
}

Action easeSineOut(Action action) {
    // Other steps, such as a sequence, have no single progress to bend and are an Error.
    auto* step = dynamic_cast<Tween*>(&action.step());
    if (!step)
        fail("only a tween can be eased");
    step->easeOut();
    return action;
}

Action moveTo(Duration time, Vec2 position) {
    return tween(time, [position](Node& node) {
        return [&node, from = node.position(), position](float progress) {
            node.setPosition(glm::mix(from, position, progress));
        };
    });
}

Action moveBy(Duration time, Vec2 offset) {
    return tween(time, [offset](Node& node) {
        return [&node, from = node.position(), last = node.position(), offset](float progress) mutable {
            // Takes in whatever else has moved the node since the last frame, so that several
            // moves add up. If this move left x at 4 and the node now stands at 7, `from` shifts
            // by 3.
            from += node.position() - last;
            last = from + offset * progress;
            node.setPosition(last);
        };
    });
}

Action rotateBy(Duration time, float degrees) {
    return tween(time, [degrees](Node& node) {
        return
            [&node, from = node.rotation(), degrees](float progress) { node.setRotation(from + degrees * progress); };
    });
}

Action scaleTo(Duration time, float scale) {
    return tween(time, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float progress) {
            node.setScale(glm::mix(from, Vec2(scale), progress));
        };
    });
}

Action fadeOut(Duration time) {
    return tween(time, [](Node& node) {
        // Fades from the current opacity: 200 becomes 150 at a progress of 0.25.
        return [&node, from = node.opacity()](float progress) { node.setOpacity(from * (1 - progress)); };
    });
}

} // namespace engine
