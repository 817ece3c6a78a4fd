#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "src/Scene/SceneBase.h"

#include <optional>

namespace brenvale {

/// A developer's scene: each tap drops a box into a walled physics world.
class SceneTest5 : public SceneBase {
public:
    void openCallback(const Arguments&) override {}
    void closeCallback() override {}

    /// A coordinate that is missing is a random one on the screen.
    void createBox(std::optional<float> x = {}, std::optional<float> y = {});
    void createCircle(std::optional<float> x = {}, std::optional<float> y = {});
    void createEdgePolygon(std::optional<float> x = {}, std::optional<float> y = {});

private:
    void ctorCallback() override;
    void initData();
    void initNode();
    void createWall();
    void addTouchLayer();
    void addEventListener();
    void spawn(const PhysicsBody& body, std::optional<float> x, std::optional<float> y);

    std::shared_ptr<PhysicsWorld> _world;
    std::shared_ptr<Node> nodePhysicsBody;
};

} // namespace brenvale
