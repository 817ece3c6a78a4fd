/*
 * Builds endless scale and move actions and runs them on the node that is passed in. Most of the
 * functions only choose numbers for `pulse` or `bob` and return the handle of the running action.
 */
#include "src/Public/Animation.h"

namespace brenvale {

namespace {

// Both scales are absolute, so a node designed at another scale comes back to 1 and not to its
// own.
ActionHandle pulse(Node& node, float scale) {
    return node.run(repeatForever(sequence(scaleTo(500ms, scale), scaleTo(500ms, 1))));
}

// The two moves are relative and cancel out, so each round ends where it began. A negative rise
// moves the other way first.
ActionHandle bob(Node& node, float rise, Duration there, Duration back) {
    return node.run(repeatForever(sequence(moveBy(there, {0, rise}), moveBy(back, {0, -rise}))));
}

} // namespace

ActionHandle Animation::addActionScaleToNode(Node& node) {
    return pulse(node, 1.1f);
}

ActionHandle Animation::addActionScaleToNodeByChat(Node& node) {
    return pulse(node, 1.5f);
}

ActionHandle Animation::addActionMoveUpAndDownNode(Node& node) {
    return bob(node, 5, 1200ms, 1200ms);
}

ActionHandle Animation::addActionMoveUpAndDownNode1(Node& node) {
    return bob(node, 5, 700ms, 1200ms);
}

ActionHandle Animation::addActionMoveUpAndDownNode2(Node& node) {
    return bob(node, -6, 500ms, 500ms);
}

ActionHandle Animation::addActionMoveUpAndDownNode3(Node& node) {
    return bob(node, 8, 400ms, 600ms);
}

ActionHandle Animation::addActionFightforceChange(Node& node) {
    return bob(node, 10, 300ms, 300ms);
}

void Animation::addActionScaleToNodeByTip(Node& node) {
    const auto first = node.child("Sprite_1");
    const auto second = node.child("Sprite_2");
    if (!first || !second)
        return;
    // One action on the first sprite starts both pulses together. Their rounds last 1500 ms and
    // 1150 ms, so they drift apart and meet again after 34.5 s.
    first->run(after(0s, [&self = *first, other = std::weak_ptr(second)] {
        self.run(repeatForever(sequence(scaleTo(150ms, 0.58f), scaleTo(100ms, 0.7f), scaleTo(150ms, 0.81f),
                                        scaleTo(250ms, 0.93f), scaleTo(400ms, 1), scaleTo(200ms, 0.93f),
                                        scaleTo(150ms, 0.88f), scaleTo(100ms, 1))));
        if (const auto partner = other.lock())
            partner->run(repeatForever(sequence(scaleTo(650ms, 0.88f), scaleTo(400ms, 0.93f), scaleTo(100ms, 1))));
    }));
}

} // namespace brenvale
