/*
 * Turns a swipe into a shot at the pitch. A touch has to begin below the ball while none is in
 * flight; getVelocityX() then sets the sideways speed, raises start_fly and starts a row of moves
 * along half an ellipse. Meanwhile update() sets the depth, spin and trail on each frame, and the
 * flight formula too while start_fly is set. The end of the moves or the distance limit calls
 * resetData(), which puts the ball back and allows the next swipe.
 */
#include "src/Scene/SceneTest1.h"

#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <numbers>

namespace brenvale {

namespace {

constexpr float farthest = 600;

} // namespace

void SceneTest1::ctorCallback() {
    // The objects come first, because update() uses them once addTouchLayer() has asked for
    // frames.
    addobject();
    addTouchLayer();
}

void SceneTest1::addobject() {
    const auto pitch = add(make<Sprite>("football_map.png"));
    pitch->setScale(size().x / pitch->size().x);
    pitch->setAnchor({0.5f, 0});
    pitch->setPosition({size().x / 2, 0});
    pitch->setGlobalZ(-2);

    sprite0 = add(make<Model>("Sprite3DTest/ReskinGirl.c3b"));
    sprite0->setScale(10);
    sprite0->setTexture("Sprite3DTest/Girl_UpperBody02.png");
    sprite0->setPosition({ball_px, ball_py});
    sprite0->setGlobalZ(2);

    sprite = add(make<Model>("Sprite3DTest/sphere.c3b"));
    sprite->setName("ball");
    sprite->setScale(ball_s);
    sprite->setTexture("Sprite3DTest/boss.png");

    streak =
        add(make<Trail>(Trail::Style{.fadeTime = 600ms, .minSegment = 1, .width = 25, .imagePath = "HelloWorld.png"}));
    setFootballPosition({ball_px, ball_py, 0});
}

void SceneTest1::addTouchLayer() {
    add(make<Node>())
        ->listen(TouchListener{
            .began = [this](const Touch& touch) { return onTouchBegin(touch.position); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch.position); },
            .ended = [this](const Touch& touch) { onTouchEnded(touch.position); },
        });
    advanceEveryFrame();
}

bool SceneTest1::onTouchBegin(Vec2 pos) {
    if (start_fly || pos.y >= ball_py)
        return false;
    begin_x = pos.x;
    move_member = 0;
    return true;
}

void SceneTest1::onTouchMoved(Vec2 pos) {
    // Counts the moves above the ball and launches at the one numbered move_point, without waiting
    // for the finger to lift.
    if (pos.y > ball_py && move_member <= move_point && ++move_member == move_point)
        getVelocityX(pos);
}

void SceneTest1::onTouchEnded(Vec2 pos) {
    // A swipe with too few moves launches here instead.
    if (!start_fly)
        getVelocityX(pos);
    begin_x.reset();
    move_member = 0;
}

void SceneTest1::getVelocityX(Vec2 pos) {
    // Another finger has ended the swipe.
    if (!begin_x)
        return;
    // The sign gives the side: a swipe to the right over half the width gives half of maxVx.
    vx = maxVx * (pos.x - *begin_x) / size().x;
    start_fly = true;
    const auto radius = static_cast<float>(rng().between(250, 500));
    startShooting(radius + 150, radius, vx >= 0);
}

void SceneTest1::startShooting(float radiusX, float radiusY, bool toTheRight) {
    print("xxxxxxstartShootingxxxxxx", radiusX, radiusY, toTheRight);
    std::vector<Action> steps;
    // The centre lies radiusY above the ball, so the ellipse's lowest point, at -90 degrees, is
    // the ball's own place. Steps of 6 degrees make 30 moves, 3 seconds in all.
    for (const Vec2 point : getEllipsePosition({radiusX, radiusY}, -90, 6, {ball_px, ball_py + radiusY}, toTheRight))
        steps.push_back(moveTo(100ms, point));
    steps.push_back(call([this] { resetData(); }));
    sprite->run(sequence(std::move(steps)));
}

std::vector<Vec2> SceneTest1::getEllipsePosition(Vec2 radii, int ra, int step, Vec2 center, bool counterClockwise) {
    std::vector<Vec2> points;
    // The half turn's end is left out: with a step of 6 the last point is 174 degrees on. The step
    // must be positive for the loop to end.
    for (int turned = 0; turned < 180; turned += step) {
        const float angle = glm::radians(static_cast<float>(counterClockwise ? ra + turned : ra - turned));
        points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

void SceneTest1::update(float dt) {
    auto& spin = _angles->objx;
    if ((spin += 30 * dt) >= 360)
        spin = 0;
    sprite0->setRotation3D({0, spin, 0});
    sprite->setRotation3D({0, spin, 0});

    // Depth follows height: at y 200 the ball is at z -200, and from y 600 up it stays at -600.
    setFootballPosition({sprite->position(), -std::min(sprite->position().y, farthest)});
    updateTail(dt);
    updateTouchBall(dt);
}

void SceneTest1::updateTail(float dt) {
    auto& [objx, anglex, angley] = *_angles;
    // Each call multiplies by pi, so the angles soon grow huge and the axis jumps about; past 8e10
    // both start again from 0.
    anglex = (anglex + dt) * std::numbers::pi;
    angley = (angley + 2 * dt) * std::numbers::pi;
    if (anglex > 8e10)
        anglex = angley = 0;
    streak->setSweepAxis({std::sin(anglex), std::cos(anglex), std::sin(angley)});
}

void SceneTest1::updateTouchBall(float dt) {
    if (!start_fly)
        return;
    updateTail(dt);
    // Flight time runs six times as fast as the clock.
    t += 6 * dt;
    const float pz = vz * std::cos(radian) * gravity * t;
    const float py = vy * gravity * t * std::sin(radian) - gravity * t * t / 2;
    // Replaces the position that update() has set earlier in the same frame.
    setFootballPosition({ball_px + vx * t, ball_py + py, pz});
    // The higher the ball, the smaller it is drawn.
    sprite->setScale(ball_s - 2 * py / size().y);
    if (pz <= -farthest)
        resetData();
}

void SceneTest1::resetData() {
    setFootballPosition({ball_px, ball_py, 0});
    sprite->setScale(ball_s);
    t = vx = 0;
    start_fly = false;
    _angles->anglex = _angles->angley = 0;
}

void SceneTest1::setFootballPosition(glm::vec3 position) {
    sprite->setPosition3D(position);
    streak->setPosition3D(position);
}

} // namespace brenvale
