#pragma once

#include "engine/model/Model.h"
#include "engine/model/Trail.h"
#include "src/Scene/SceneBase.h"

namespace brenvale {

/// A developer's football shot. A swipe from below the ball kicks it into the screen on a curve that is a formula of
/// time. A path along half an ellipse starts at the same moment and outlasts the flight, and both end in a reset.
class SceneTest1 : public SceneBase {
public:
    static void loadModules() { require<Angles>(); }

    void openCallback(const Arguments&) override {}
    void closeCallback() override {}

private:
    /// The spin of the figures and the sweep of the trail, which carry over from one visit to the next.
    struct Angles {
        static constexpr std::string_view moduleName = "Scene.SceneTest1";

        float objx = 0;
        double anglex = 0;
        double angley = 0;
    };

    static constexpr float vy = 25;
    static constexpr float vz = -10;
    /// Of a swipe across the whole window.
    static constexpr float maxVx = 170;
    static constexpr float gravity = 10;
    static constexpr float radian = 0.78f;
    /// A swipe starts below this line, and shoots at its `move_point`th move above it.
    static constexpr float ball_py = 150;
    static constexpr int move_point = 25;
    static constexpr float ball_s = 4;

    void ctorCallback() override;
    void addobject();
    void addTouchLayer();

    bool onTouchBegin(Vec2 pos);
    void onTouchMoved(Vec2 pos);
    void onTouchEnded(Vec2 pos);
    void getVelocityX(Vec2 pos);
    void startShooting(float radiusX, float radiusY, bool toTheRight);
    /// Half of an ellipse from the angle `ra`, counter-clockwise or clockwise, in steps of so many degrees.
    [[nodiscard]] static std::vector<Vec2> getEllipsePosition(Vec2 radii, int ra, int step, Vec2 center,
                                                              bool counterClockwise);

    void advance(Duration elapsed) override { update(toSeconds(elapsed)); }
    void update(float dt);
    void updateTail(float dt);
    void updateTouchBall(float dt);
    void resetData();
    void setFootballPosition(glm::vec3 position);

    const std::shared_ptr<Angles> _angles = require<Angles>();
    const float ball_px = size().x / 2;
    float vx = 0;
    float t = 0;
    bool start_fly = false;
    std::optional<float> begin_x;
    int move_member = 0;

    /// The player, the ball and its trail.
    std::shared_ptr<Model> sprite0;
    std::shared_ptr<Model> sprite;
    std::shared_ptr<Trail> streak;
};

} // namespace brenvale
