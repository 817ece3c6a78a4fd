#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// The visible nodes of a tree from back to front, which is how they are drawn and the reverse of how they are
/// touched. A list that is used again keeps its memory.
class DrawList {
public:
    struct Item {
        std::shared_ptr<Node> node;
        Transform toWorld;
        std::optional<Rect> clip;
        /// Cascaded, 0 to 1.
        float opacity = 1;
        std::size_t treeOrder = 0;
    };

    const std::vector<Item>& collect(const std::shared_ptr<Node>& root);
    void draw(const std::shared_ptr<Node>& root, Renderer& renderer);

private:
    void visit(const std::shared_ptr<Node>& node, const Transform& parentToWorld, const std::optional<Rect>& clip,
               float parentOpacity);

    std::vector<Item> _items;
};

} // namespace engine
