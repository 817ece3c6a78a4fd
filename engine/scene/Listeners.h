#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// One finger, in the scene's coordinates.
struct Touch {
    int id = 0;
    Vec2 start{};
    Vec2 previous{};
    Vec2 position{};
};

/// A touch is offered to the listeners of the visible nodes, front to back. Those whose `began` claims it receive the
/// rest of it, and the first of them that swallows hides it from all behind.
struct TouchListener {
    bool swallows = false;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

enum class Key { Back, Menu };

struct KeyListener {
    std::function<void(Key)> released;
};

class Node;

/// A listener as its node holds it.
struct Listener {
    /// Null once the listener is removed.
    Node* node = nullptr;
    TouchListener touch;
    KeyListener key;
    /// The ids of the touches that it follows.
    std::vector<int> claims;
};

/// Watches a node's listener without keeping it alive.
class ListenerHandle {
public:
    ListenerHandle() = default;
    explicit ListenerHandle(std::weak_ptr<Listener> listener) : _listener(std::move(listener)) {}

    void remove();
    /// Counts from the return of `began`, so that may still decide it.
    void setSwallows(bool swallows);
    /// Whether it follows a touch. A touch is dropped without a call when the node leaves the running scene.
    [[nodiscard]] bool hasTouch() const;

private:
    std::weak_ptr<Listener> _listener;
};

} // namespace engine
