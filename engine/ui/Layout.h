#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a node tree from a designer file, with the file's timeline.
class Layout : public Node {
public:
    /// Takes that size, and places the tree's nodes again by their pins and fills.
    void fitTo(Vec2 size);

    /// Each starts the timeline from its beginning. Played once, it stays on its last frame.
    void playOnce(std::function<void()> atLastFrame = {});
    void playLooped();
};

/// A file that is missing or malformed is an Error that names it.
[[nodiscard]] std::shared_ptr<Layout> loadLayout(std::string_view path);

} // namespace engine
