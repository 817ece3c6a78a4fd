/*
 * Checks how CenterLayout places pushed children about its middle, with worked positions for a row
 * and a column.
 */
#include "src/Tool/CenterLayout.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

std::shared_ptr<Node> push(CenterLayout& line, Vec2 size, Vec2 anchor, Vec2 scale = {1, 1}) {
    const auto node = make<Node>();
    node->setSize(size);
    node->setAnchor(anchor);
    node->setScale(scale);
    line.pushChild(node);
    return node;
}

TEST(CenterLayout, ARowStandsCentredOnTheLowerEdge) {
    const auto row = make<CenterLayout>(Vec2{300, 80}, 10);
    // Added but not pushed, this node takes no part in the width and survives popAllChildren.
    const auto bystander = row->add(make<Node>());
    const auto wide = push(*row, {100, 20}, {0.5f, 0.5f});
    EXPECT_EQ(wide->position(), Vec2(150, 10));
    const auto narrow = push(*row, {50, 20}, {0, 0});
    // 100 + 10 + 50 = 160, so the row starts at (300 - 160) / 2 = 70 and the second child at 70 +
    // 100 + 10 = 180.
    EXPECT_EQ(row->width(), 160);
    EXPECT_EQ(narrow->position(), Vec2(180, 0));

    row->reverse();
    EXPECT_EQ(narrow->position().x, 70);
    // Wider than its area, the row runs over both sides: (100 - 160) / 2 = -30.
    row->setLayoutSize({100, 80});
    EXPECT_EQ(narrow->position().x, -30);
    narrow->removeFromParent();
    row->formatChildrenOnX();
    EXPECT_EQ(wide->position().x, 50);

    row->popAllChildren();
    EXPECT_EQ(row->children(), std::vector{bystander});
    EXPECT_EQ(row->width(), 0);
}

TEST(CenterLayout, AColumnRisesByEachChildsVerticalScale) {
    const auto column = make<CenterLayout>(Vec2{80, 300}, 10, true, CenterLayout::Direction::Column);
    const auto lower = push(*column, {10, 50}, {0, 1}, {3, 2});
    const auto upper = push(*column, {10, 100}, {1, 0}, {1, 0.5f});
    // 50 * 2 + 10 + 100 * 0.5 = 160, starting at 70. The lower child is anchored at its top edge,
    // so it stands at 170.
    EXPECT_EQ(column->height(), 160);
    EXPECT_EQ(lower->position(), Vec2(40, 170));
    EXPECT_EQ(upper->position(), Vec2(40, 180));
    EXPECT_EQ(lower->anchor(), Vec2(0.5f, 1));
}

} // namespace
} // namespace brenvale
