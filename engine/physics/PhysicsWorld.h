#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

/// Two nodes whose bodies have begun to touch.
struct PhysicsContact {
    static constexpr std::string_view typeName = "PhysicsContact";

    std::weak_ptr<Node> one;
    std::weak_ptr<Node> other;
};

/// Moves the nodes of a scene that have been given a body. It takes steps of one length, so the same things happen at
/// any frame rate. As a node it is where the debug drawing shows.
class PhysicsWorld : public Node {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// In points a second squared.
    void setGravity(Vec2 gravity);
    /// The body starts where the node stands in the scene, moves and turns it from then on, and ends with it.
    void attach(const std::shared_ptr<Node>& node, const PhysicsBody& body);
    /// Replaces the earlier handler. It is called between steps, so it may add and remove bodies.
    void onContactBegin(std::function<void(const PhysicsContact&)> handler) { _onContactBegin.set(std::move(handler)); }

    /// The shapes, and the points at which they touch.
    [[nodiscard]] bool showsDebugDrawing() const { return _debugDrawing; }
    void setDebugDrawing(bool shown) { _debugDrawing = shown; }

private:
    class Simulation;

    void advance(Duration elapsed) override;
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

    std::unique_ptr<Simulation> _simulation;
    Handler<void(const PhysicsContact&)> _onContactBegin;
    /// What is left of the frames after the last whole step.
    Duration _unspent{};
    bool _debugDrawing = false;
};

} // namespace engine
