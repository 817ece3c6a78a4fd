/*
 * Routes touches and keys to listeners held by nodes. A beginning touch is offered to the
 * listeners under it, and those that claim it are kept as followers of that finger until it is
 * lifted. The claim is recorded on both sides, in the finger and in the listener's `claims`, and
 * the listener's side decides: once the id is missing there, the follower is passed over.
 * Callbacks may change the tree, so the code works on copies and weak pointers and checks again
 * after each call.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {

namespace {

// A node counts as within itself. A null node or ancestor gives false, so nothing is listening
// while no scene runs.
bool isWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isWithin(node->parent(), ancestor));
}

bool isListening(const std::shared_ptr<Listener>& listener) {
    return listener && isWithin(listener->node, director().runningScene().get());
}

template <class Callback, class Argument>
void notify(const Listener& listener, const Callback& callback, const Argument& argument) {
    // Removing a listener clears its claims together with its node, so a caller that has just
    // found a claim still has a node to keep alive here.
    keepingAlive(*listener.node, [&] { guarded([&] { callback(argument); }); });
}

/// Tells a listener of its touch's last phase, unless the touch was dropped.
void release(Listener& listener, const std::function<void(const Touch&)>& callback, const Touch& touch) {
    // The claim goes before the call, so a callback that drops the same touch again finds nothing
    // to release.
    if (std::erase(listener.claims, touch.id) != 0 && callback)
        notify(listener, callback, touch);
}

} // namespace

Input::Listeners Input::listenersAt(Vec2 point) {
    Listeners listeners;
    DrawList nodes;
    for (const auto& item : nodes.collect(director().runningScene())) {
        // Only the clip is tested, not the node's own area, so `began` has to decide whether the
        // touch lies on its node.
        if (!item.clip || item.clip->contains(point))
            listeners.insert(listeners.end(), item.node->_listeners.begin(), item.node->_listeners.end());
    }
    std::ranges::reverse(listeners);
    return listeners;
}

void Input::touchBegan(int id, Vec2 position) {
    // An id that comes again without having been lifted first cancels its old touch, or the old
    // followers would never hear of an end.
    touchCancelled(id);
    Finger finger{{id, position, position, position}};
    for (const auto& entry : listenersAt(position)) {
        const auto listener = entry.lock();
        if (!isListening(listener) || !listener->touch.began || !listener->node->isShown())
            continue;
        bool claimed = false;
        notify(
            *listener, [&](const Touch& touch) { claimed = listener->touch.began(touch); }, finger.touch);
        // `began` may have removed its own listener or node, which must then not gain a claim.
        if (claimed && isListening(listener)) {
            listener->claims.push_back(id);
            finger.followers.push_back(listener);
        }
        if (claimed && listener->touch.swallows)
            break;
    }
    _fingers[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 position) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end())
        return;
    found->second.touch.previous = std::exchange(found->second.touch.position, position);
    // A copy, since a callback may lift this finger and so erase the map's entry.
    const Finger finger = found->second;
    for (const auto& entry : finger.followers) {
        const auto listener = entry.lock();
        // The claim is looked up for each follower, as an earlier callback in this loop may have
        // taken the touch away.
        if (listener && listener->touch.moved && std::ranges::count(listener->claims, id) != 0)
            notify(*listener, listener->touch.moved, finger.touch);
    }
}

void Input::touchEnded(int id, Vec2 position) {
    lift(id, position, &TouchListener::ended);
}

void Input::touchCancelled(int id) {
    lift(id, std::nullopt, &TouchListener::cancelled);
}

void Input::lift(int id, std::optional<Vec2> position, Phase phase) {
    // The entry leaves the map before any callback runs, so a nested call for the same id finds no
    // finger and returns.
    const auto lifted = _fingers.extract(id);
    if (!lifted)
        return;
    auto& [touch, followers] = lifted.mapped();
    // A cancel brings no position, so the touch stays at its last one and `previous` becomes equal
    // to it.
    touch.previous = std::exchange(touch.position, position.value_or(touch.position));
    for (const auto& entry : followers) {
        if (const auto listener = entry.lock())
            release(*listener, listener->touch.*phase, touch);
    }
}

void Input::takeTouchFrom(const Node& ancestor, int id) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end())
        return;
    const Finger finger = found->second;
    for (const auto& entry : finger.followers) {
        // The ancestor's own listeners are cancelled too. The finger stays in the map for the
        // others.
        if (const auto listener = entry.lock(); listener && isWithin(listener->node, &ancestor))
            release(*listener, listener->touch.cancelled, finger.touch);
    }
}

void Input::collectKeyListeners(const Node& node, Listeners& listeners) {
    listeners.insert(listeners.end(), node._listeners.begin(), node._listeners.end());
    for (const auto& child : node.children())
        collectKeyListeners(*child, listeners);
}

void Input::keyReleased(Key key) {
    Listeners listeners;
    if (const auto scene = director().runningScene())
        collectKeyListeners(*scene, listeners);
    // Parents were collected before their children, so a scene with children A and B is served as
    // B, A, scene. A key is not swallowed.
    for (const auto& entry : listeners | std::views::reverse) {
        if (const auto listener = entry.lock(); isListening(listener) && listener->key.released)
            notify(*listener, listener->key.released, key);
    }
}

} // namespace engine
