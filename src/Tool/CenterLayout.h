#pragma once

#include "engine/ui/Widget.h"
#include "src/Prelude.h"

namespace brenvale {

/// Lines up the children that are pushed into it, a fixed distance apart, and centres the line in itself. A row runs
/// from the left and a column from the bottom.
class CenterLayout : public Panel {
public:
    enum class Direction { Row, Column };

    /// With `isCenter` the children are centred across the line too; otherwise they stand on the lower or left edge.
    CenterLayout(Vec2 size, float dis, bool isCenter = false, Direction direction = Direction::Row);

    void pushChild(std::shared_ptr<Node> node);
    void popAllChildren();
    void reverse();
    void setLayoutSize(Vec2 size);

    void formatChildrenOnX() { _length.x = lineUp(0); }
    void formatChildrenOnY() { _length.y = lineUp(1); }
    /// Of the row and of the column, as last laid out.
    [[nodiscard]] float width() const { return _length.x; }
    [[nodiscard]] float height() const { return _length.y; }

private:
    void formatChildren();
    /// Answers the length of the line.
    float lineUp(int along);
    void forgetDeparted();

    std::vector<std::shared_ptr<Node>> _line;
    float _dis;
    bool _isCenter;
    Direction _direction;
    Vec2 _length{};
};

} // namespace brenvale
