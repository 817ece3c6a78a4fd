/*
 * Keeps an ordered list of the pushed children and works out their places anew when the list or
 * the size changes. One routine serves both directions, with index 0 for x and 1 for y.
 */
#include "src/Tool/CenterLayout.h"

#include <algorithm>

namespace brenvale {

CenterLayout::CenterLayout(Vec2 size, float dis, bool isCenter, Direction direction)
    : Panel(size), _dis(dis), _isCenter(isCenter), _direction(direction) {}

void CenterLayout::pushChild(std::shared_ptr<Node> node) {
    // Purged before adding: a node that was removed and is pushed again would otherwise match its
    // old entry too and stand in the line twice.
    forgetDeparted();
    _line.push_back(add(std::move(node)));
    formatChildren();
}

void CenterLayout::popAllChildren() {
    forgetDeparted();
    for (const auto& node : _line)
        node->removeFromParent();
    _line.clear();
    _length = {};
}

void CenterLayout::reverse() {
    std::ranges::reverse(_line);
    formatChildren();
}

void CenterLayout::setLayoutSize(Vec2 size) {
    setSize(size);
    formatChildren();
}

void CenterLayout::formatChildren() {
    if (_direction == Direction::Row)
        formatChildrenOnX();
    else
        formatChildrenOnY();
}

float CenterLayout::lineUp(int along) {
    forgetDeparted();
    const int across = 1 - along;
    const auto extent = [along](const Node& node) { return node.size()[along] * node.scale()[along]; };

    // Starting at minus one gap cancels the surplus one: extents 50 and 30 with a gap of 10 make
    // 90, and in a panel of 190 the line begins at 50.
    float length = _line.empty() ? 0 : -_dis;
    for (const auto& node : _line)
        length += extent(*node) + _dis;

    float edge = (size()[along] - length) / 2;
    for (const auto& node : _line) {
        Vec2 anchor = node->anchor();
        if (_isCenter)
            anchor[across] = 0.5f;
        // Across the line, the middle anchor meets the panel's middle, or else the node's own edge
        // rests on zero. The component along the line is overwritten next.
        Vec2 position = anchor * (_isCenter ? size() : node->size());
        position[along] = edge + extent(*node) * anchor[along];
        node->setAnchor(anchor);
        node->setPosition(position);
        edge += extent(*node) + _dis;
    }
    return length;
}

void CenterLayout::forgetDeparted() {
    std::erase_if(_line, [this](const auto& node) { return node->parent() != this; });
}

} // namespace brenvale
