#pragma once

#include "engine/scene/Keys.h"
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

private:
    friend class LayoutReader;

    /// How a node's position and size follow its parent's size.
    struct Placement {
        std::weak_ptr<Node> node;
        Vec2 pin{};
        Vec2 position{};
        Vec2 fill{};
        Vec2 size{};

        void apply() const;
    };

    enum class Property { Position, Scale, Rotation, Opacity, Visible };

    struct Track {
        std::weak_ptr<Node> node;
        Property property;
        Keys keys;
        Vec2 pin{};
    };

    void play(Action action);
    [[nodiscard]] Action timeline();
    void showMoment(Duration time);

    /// Parents stand before their children.
    std::vector<Placement> _placements;
    std::vector<Track> _tracks;
    Duration _duration{};
    ActionHandle _playing;
};

/// A file that is missing or malformed is an Error that names it.
[[nodiscard]] std::shared_ptr<Layout> loadLayout(std::string_view path);

} // namespace engine
