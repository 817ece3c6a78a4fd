#pragma once

#include "engine/ui/Widget.h"

#include <map>

namespace engine {

/// A list that scrolls vertically, index 0 at the top, and holds only the cells that are in view. A drag may begin on
/// a cell's widget, and then is no click.
class TableView : public Widget {
public:
    struct Source {
        Vec2 cellSize{};
        std::function<int()> count;
        std::function<std::shared_ptr<Node>(TableView&, int index)> cellAt;
    };

    TableView(Vec2 size, Source source);

    /// Asks the source again, and stays where it is as far as the new length allows.
    void reloadData();
    /// A cell that has scrolled out of view, or null.
    [[nodiscard]] std::shared_ptr<Node> dequeueCell();

protected:
    void advance(Duration elapsed) override;
    void resized() override;

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void coast(float seconds);
    void scrollTo(float offset);
    void recycleCellsOutside(int first, int end);
    void placeIndicator();
    [[nodiscard]] float lastOffset() const;
    /// How far the list is pulled past its top (negative) or its bottom.
    [[nodiscard]] float overshoot() const;

    Source _source;
    int _count = 0;
    std::shared_ptr<Node> _content;
    std::shared_ptr<Panel> _indicator;
    std::map<int, std::shared_ptr<Node>> _cells;
    std::vector<std::shared_ptr<Node>> _spareCells;
    ListenerHandle _dragListener;
    bool _dragging = false;
    /// How far the list has moved up, now and at the end of the last frame.
    float _offset = 0;
    float _offsetBefore = 0;
    /// In points a second.
    float _speed = 0;
};

} // namespace engine
