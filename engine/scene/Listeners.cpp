/*
 * Handles reach their listener through a weak pointer, so calls on an empty handle or after the
 * listener is gone do nothing or answer false.
 */
#include "engine/scene/Listeners.h"

#include "engine/scene/Node.h"

#include <utility>

namespace engine {

void ListenerHandle::remove() {
    if (const auto listener = _listener.lock(); listener && listener->node) {
        listener->claims.clear();
        // The node is cleared first, so a second `remove` does nothing.
        std::erase(std::exchange(listener->node, nullptr)->_listeners, listener);
    }
}

void ListenerHandle::setSwallows(bool swallows) {
    if (const auto listener = _listener.lock())
        listener->touch.swallows = swallows;
}

bool ListenerHandle::hasTouch() const {
    const auto listener = _listener.lock();
    return listener && !listener->claims.empty();
}

} // namespace engine
