#pragma once

#include "engine/scene/Listeners.h"

#include <map>
#include <optional>

namespace engine {

/// Takes the host's touches, in design points, and its keys to the listeners of the running scene.
class Input {
public:
    void touchBegan(int id, Vec2 position);
    void touchMoved(int id, Vec2 position);
    void touchEnded(int id, Vec2 position);
    void touchCancelled(int id);
    /// Reaches hidden nodes too.
    void keyReleased(Key key);

    /// Cancels a touch for the listeners below that node, and lets the others follow it on.
    void takeTouchFrom(const Node& ancestor, int id);

private:
    using Listeners = std::vector<std::weak_ptr<Listener>>;
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    struct Finger {
        Touch touch;
        Listeners followers;
    };

    [[nodiscard]] static Listeners listenersAt(Vec2 point);
    static void collectKeyListeners(const Node& node, Listeners& listeners);
    void lift(int id, std::optional<Vec2> position, Phase phase);

    std::map<int, Finger> _fingers;
};

[[nodiscard]] Input& input();

} // namespace engine
