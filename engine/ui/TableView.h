#pragma once

#include "engine/ui/Widget.h"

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

    void reloadData();
    /// A cell that has scrolled out of view, or null.
    [[nodiscard]] std::shared_ptr<Node> dequeueCell();
};

} // namespace engine
