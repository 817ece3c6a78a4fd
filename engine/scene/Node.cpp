/*
 * Keeps the scene tree, its drawing order and the running state that spreads through it. Adding a
 * child below a running node enters the whole subtree, which enlists its actions with the action
 * runner, and detaching it leaves again and drops its touches. Actions outlive a detach, because
 * they stay in `_actions` for the next `enter`, whereas `removeFromParent` also ends them.
 * Listeners and actions point back to their node, and that pointer is nulled when either side ends
 * the tie.
 */
#include "engine/scene/Node.h"

#include "engine/scene/ActionRunner.h"
#include "engine/scene/Step.h"

#include <algorithm>
#include <utility>

namespace engine {

Node::~Node() {
    leave();
    // Children and listeners may be held elsewhere and outlive the node, so their pointers to it
    // are cleared.
    for (const auto& child : _children)
        child->_parent = nullptr;
    for (const auto& listener : _listeners)
        listener->node = nullptr;
    stopAllActions();
}

void Node::adopt(std::shared_ptr<Node> child) {
    if (!child)
        fail("there is no node to add to \"{}\"", _name);
    if (child->_parent)
        fail("the node \"{}\" has a parent already", child->_name);
    // The walk starts at this node itself, so adding a node to itself fails as well.
    for (const Node* above = this; above; above = above->_parent) {
        if (above == child.get())
            fail("the node \"{}\" cannot be added below itself", child->_name);
    }
    child->_parent = this;
    child->_arrival = _arrivals++;
    if (_running)
        child->enter();
    insertInOrder(std::move(child));
}

void Node::insertInOrder(std::shared_ptr<Node> child) {
    // Sorts by z, then by turn of arrival. The turn is kept when z changes: of a, b, c at z 0,
    // raising b to 1 gives a, c, b, and setting it back to 0 gives a, b, c again.
    const auto rank = [](const std::shared_ptr<Node>& node) { return std::pair(node->_z, node->_arrival); };
    const auto place = std::ranges::upper_bound(_children, rank(child), {}, rank);
    _children.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeOut(const Node& child) {
    // The node must be among the children, as the result of the search is used unchecked.
    const auto place = std::ranges::find(_children, &child, &std::shared_ptr<Node>::get);
    auto taken = std::move(*place);
    _children.erase(place);
    return taken;
}

void Node::removeFromParent() {
    // The parent may be the last owner, so this keeps the node alive until its actions are
    // stopped.
    const auto held = weak_from_this().lock();
    detach();
    stopActionsOfTree();
}

void Node::detach() {
    if (!_parent)
        return;
    leave();
    // May destroy this node when the returned pointer dies, so nothing may follow that uses a
    // member.
    std::exchange(_parent, nullptr)->takeOut(*this);
}

void Node::removeAllChildren() {
    while (!_children.empty())
        _children.back()->removeFromParent();
}

void Node::enter() {
    _running = true;
    for (const auto& action : _actions)
        actionRunner().enlist(action);
    if (_advances)
        actionRunner().enlist(*this);
    for (const auto& child : _children)
        child->enter();
}

void Node::leave() {
    // Nodes below one that is not running are not running either, so the walk can end here.
    if (!std::exchange(_running, false))
        return;
    for (const auto& listener : _listeners)
        listener->claims.clear();
    for (const auto& child : _children)
        child->leave();
}

void Node::dropTouches() {
    for (const auto& listener : _listeners)
        listener->claims.clear();
    for (const auto& child : _children)
        child->dropTouches();
}

void Node::stopActionsOfTree() {
    stopAllActions();
    // By index, since what a dying callback has captured may change the tree.
    for (std::size_t index = 0; index < _children.size(); ++index)
        std::shared_ptr(_children[index])->stopActionsOfTree();
}

std::shared_ptr<Node> Node::child(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : *found;
}

std::shared_ptr<Node> Node::find(std::string_view name) const {
    for (const auto& child : _children) {
        // A child's whole subtree comes before its next sibling, so an "x" below the first child
        // is found before a second child named "x".
        if (child->_name == name)
            return child;
        if (auto found = child->find(name))
            return found;
    }
    return nullptr;
}

void Node::setSize(Vec2 size) {
    _size = size;
    resized();
}

void Node::setZ(int z) {
    if (std::exchange(_z, z) != z && _parent)
        _parent->insertInOrder(_parent->takeOut(*this));
}

bool Node::isShown() const {
    return _running && _visible && (!_parent || _parent->isShown());
}

Transform Node::toParent() const {
    auto transform = Transform::of(_position, _rotation, _scale);
    // Moves the origin from the anchor to the lower left corner. At position (200, 100) with size
    // (100, 50) and anchor (0.5, 0.5), unscaled and unrotated, it becomes (150, 75).
    transform.origin = transform(-_anchor * _size);
    return transform;
}

Transform Node::toWorld() const {
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

bool Node::isAt(Vec2 point) const {
    for (const Node* above = _parent; above; above = above->_parent) {
        if (above->_clipping && !above->worldBounds().contains(point))
            return false;
    }
    // A node that is scaled to nothing has no inverse, so the bounds go first.
    return worldBounds().contains(point) && Rect{{}, _size}.contains(toWorld().inverse()(point));
}

ActionHandle Node::run(Action action) {
    const auto& started = _actions.emplace_back(std::make_shared<RunningAction>(*this, std::move(action)));
    // Otherwise the action waits in `_actions` until `enter` enlists it.
    if (_running)
        actionRunner().enlist(started);
    return ActionHandle(started);
}

void Node::stopAllActions() {
    // The list is emptied before any action is destroyed, so whatever a dying callback's captures
    // do to this node meets an empty list.
    for (const auto& action : std::exchange(_actions, {}))
        action->node = nullptr;
}

void Node::advanceEveryFrame() {
    _advances = true;
    if (_running)
        actionRunner().enlist(*this);
}

ListenerHandle Node::listen(TouchListener listener) {
    return keep({.node = this, .touch = std::move(listener)});
}

ListenerHandle Node::listen(KeyListener listener) {
    return keep({.node = this, .key = std::move(listener)});
}

ListenerHandle Node::keep(Listener listener) {
    return ListenerHandle(_listeners.emplace_back(std::make_shared<Listener>(std::move(listener))));
}

} // namespace engine
