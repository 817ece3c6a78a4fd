#pragma once

#include "engine/core/Error.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Listeners.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

/// Builds a node in two steps: its constructor, and then `ctor`, which may call hooks and hand out the node.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> make(Args&&... args);

/// An element of the scene graph. A parent owns its children, whose origin is its lower left corner. Children of
/// negative z are drawn before it and the others after it, equal ones in the order in which they were added.
///
/// A node's actions and listeners work while it is in the running scene, and end with it.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Returns the child. One that has a parent already is an Error.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        adopt(child);
        return child;
    }
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, int z) {
        child->setZ(z);
        return add(std::move(child));
    }
    /// Stops the actions of the node and of all below it. The node is gone afterwards unless the caller holds it.
    void removeFromParent();
    /// Leaves the parent and keeps the actions, which go on when the node is added again.
    void detach();
    void removeAllChildren();

    [[nodiscard]] Node* parent() const { return _parent; }
    /// In drawing order.
    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& children() const { return _children; }
    /// The first direct child of that name, or null.
    [[nodiscard]] std::shared_ptr<Node> child(std::string_view name) const;
    /// The first node of that name in a depth-first search below this one, or null.
    [[nodiscard]] std::shared_ptr<Node> find(std::string_view name) const;
    /// As `find`, but a node that is missing or of another type is an Error.
    template <class T = Node>
    [[nodiscard]] std::shared_ptr<T> get(std::string_view name) const {
        auto node = std::dynamic_pointer_cast<T>(find(name));
        if (!node)
            fail("no fitting node named \"{}\"", name);
        return node;
    }
    [[nodiscard]] bool isRunning() const { return _running; }

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    [[nodiscard]] int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// Where the anchor stands in the parent.
    [[nodiscard]] Vec2 position() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    [[nodiscard]] Vec2 size() const { return _size; }
    void setSize(Vec2 size);
    /// As a share of the size: (0, 0) for a plain node, (0.5, 0.5) for pictures and texts.
    [[nodiscard]] Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    [[nodiscard]] Vec2 scale() const { return _scale; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScale(float scale) { _scale = {scale, scale}; }
    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    [[nodiscard]] int z() const { return _z; }
    void setZ(int z);
    /// Orders this node alone against the whole scene, before the tree's order counts.
    [[nodiscard]] int globalZ() const { return _globalZ; }
    void setGlobalZ(int z) { _globalZ = z; }

    [[nodiscard]] bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Running, and visible with all above it.
    [[nodiscard]] bool isShown() const;
    /// 0 to 255. It cascades to the children.
    [[nodiscard]] float opacity() const { return _opacity; }
    void setOpacity(float opacity) { _opacity = opacity; }
    /// The tint of a picture or the colour of a text. It does not cascade.
    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// Whether the children are drawn and touched only inside this node.
    [[nodiscard]] bool isClipping() const { return _clipping; }
    void setClipping(bool clipping) { _clipping = clipping; }

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWorld() const;
    [[nodiscard]] Rect worldBounds() const { return toWorld().bounds({{}, _size}); }
    /// Whether a point of the scene lies on this node and inside every clipping node above it.
    [[nodiscard]] bool isAt(Vec2 point) const;

    ActionHandle run(Action action);
    void stopAllActions();

    ListenerHandle listen(TouchListener listener);
    ListenerHandle listen(KeyListener listener);

protected:
    virtual void ctor() {}
    /// Draws the node itself. The tint is its colour with the cascaded opacity.
    virtual void draw(Renderer&, const Transform& /*toWorld*/, Color /*tint*/) {}
    virtual void resized() {}

    /// Asks for `advance` once a frame, after the frame's actions, while the node runs and the game is not paused.
    void advanceEveryFrame();
    virtual void advance(Duration) {}

    template <class Self>
    [[nodiscard]] static std::weak_ptr<Self> weak(Self* self) {
        return std::static_pointer_cast<Self>(self->shared_from_this());
    }

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&...);

    friend class ActionHandle;
    friend class ActionRunner;
    friend class Director;
    friend class DrawList;
    friend class Input;
    friend class ListenerHandle;

    void adopt(std::shared_ptr<Node> child);
    void insertInOrder(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeOut(const Node& child);
    ListenerHandle keep(Listener listener);

    // Each of these also covers all below the node.
    void enter();
    void leave();
    void dropTouches();
    void stopActionsOfTree();

    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<RunningAction>> _actions;
    std::vector<std::shared_ptr<Listener>> _listeners;
    /// Its turn among its parent's children, and the number of turns that it has given out itself.
    std::uint64_t _arrival = 0;
    std::uint64_t _arrivals = 0;
    std::string _name;
    int _tag = 0;
    Vec2 _position{};
    Vec2 _size{};
    Vec2 _anchor{};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    int _z = 0;
    int _globalZ = 0;
    float _opacity = 255;
    Color _color;
    bool _visible = true;
    bool _clipping = false;
    bool _running = false;
    bool _advances = false;
    bool _advanceEnlisted = false;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).ctor();
    return node;
}

/// Keeps a node and all above it alive during a callback, which may remove any of them.
template <class Callback>
void keepingAlive(Node& node, const Callback& callback) {
    const auto held = node.shared_from_this();
    if (node.parent())
        keepingAlive(*node.parent(), callback);
    else
        callback();
}

} // namespace engine
