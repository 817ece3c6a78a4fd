/*
 * Lays out the labels with gridToPoint() and turns a click back into a cell with its inverse,
 * pointToGrid().
 */
#include "src/Scene/SceneTest.h"

#include "engine/ui/Text.h"
#include "src/Scene/Stock.h"

#include <glm/common.hpp>

namespace brenvale {

namespace {

constexpr float gridWidth = 100;
constexpr float gridHeight = 50;
constexpr int horizontal = 30;
constexpr int vertical = 20;

// Cell (1, 1) lands at (100, 25). A step in cell.x adds (50, -25) and a step in cell.y adds (50,
// 25).
Vec2 gridToPoint(Vec2 offset, Vec2 cell) {
    return offset + Vec2((cell.x + cell.y) * gridWidth, (cell.y - cell.x + 1) * gridHeight) / 2.0f;
}

glm::ivec2 pointToGrid(Vec2 offset, Vec2 point) {
    const float a = (point.x - offset.x) / gridWidth;
    const float b = (point.y - offset.y - gridHeight / 2) / gridHeight;
    // The added half makes floor round to the nearest cell centre: (100, 25) gives 1.5 twice, and
    // so (1, 1).
    return glm::floor(Vec2(a - b, a + b) + 0.5f);
}

void printCell(Widget& label) {
    // The labels are laid out with no offset, so the layer's own position is the offset here.
    const auto cell = pointToGrid(label.parent()->position(), label.touch().position);
    print(cell.x, cell.y);
}

} // namespace

void SceneTest::ctorCallback() {
    const auto layer = initViewer({300, 360});
    for (int i = 1; i <= horizontal; ++i) {
        for (int j = 1; j <= vertical; ++j) {
            const auto label = layer->add(make<Text>(fmt::format("({},{})", i, j), captionStyle(24)));
            label->setPosition(gridToPoint({0, 0}, {i, j}));
            label->setTouchEnabled(true);
            label->setSwallowTouches(false);
            label->onClick(printCell);
        }
    }
}

} // namespace brenvale
