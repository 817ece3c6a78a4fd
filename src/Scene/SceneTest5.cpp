/*
 * Runs a physics world inside walls at the edges of the visible area and puts a box of random size
 * and velocity where a touch ends. The bodies' nodes hang under one holder node and are attached
 * to the world separately. The order in `ctorCallback` matters: the world comes first because
 * gravity, wall and contact listener use it, and the holder must exist before anything is spawned.
 */
#include "src/Scene/SceneTest5.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "src/Public/Utils.h"
#include "src/Scene/Stock.h"

#include <glm/common.hpp>

namespace brenvale {

namespace {

constexpr std::uint32_t BITMASK_BULLET = 0x4;
constexpr std::uint32_t BITMASK_GOODS = 0x8;
constexpr std::uint32_t BITMASK_PLAYER = 0x1 | BITMASK_BULLET | BITMASK_GOODS;
// The sum is 0xD + 0x4 = 0x11, which has bit 0x1 in common with `BITMASK_PLAYER`. A box's category
// therefore overlaps a box's own collision mask as well as the wall's.
constexpr std::uint32_t BITMASK_MONSTER = BITMASK_PLAYER + BITMASK_BULLET;

float randomLength() {
    return static_cast<float>(rng().between(20, 60));
}

Vec2 randomVelocity() {
    return {rng().between(-200, 200), rng().between(-200, 200)};
}

} // namespace

void SceneTest5::ctorCallback() {
    add(backdrop());
    _world = add(make<PhysicsWorld>());
    initData();
    initNode();
    addTouchLayer();
    addEventListener();
}

void SceneTest5::initData() {
    nodePhysicsBody = add(make<Node>());
    nodePhysicsBody->setName("nodePhysicsBody");
}

void SceneTest5::initNode() {
    _world->setGravity({0, -98});
    _world->setDebugDrawing(true);
    createWall();

    const auto button = add(stockButton({100, 60}, "debug", 24, {255, 100, 100}));
    // Half the button's size in from the far corner: a 100 by 60 button on a 1280 by 720 screen is
    // placed at (1230, 690).
    button->setPosition(visibleSize() - button->size() / 2.0f);
    utils->registeredClickEvent(*button, [this] { _world->setDebugDrawing(!_world->showsDebugDrawing()); });
}

void SceneTest5::createWall() {
    const auto wall = add(make<Node>());
    wall->setPosition(screenCenter());
    // An edge box is only an outline, so bodies can move about inside it. Restitution 1 and
    // friction 0 are the wall's share in keeping them bouncing.
    _world->attach(
        wall, {.shape = EdgeBoxShape{visibleSize()},
               .material = {.density = 0.1f, .restitution = 1, .friction = 0},
               .masks = {.category = BITMASK_MONSTER, .contactTest = BITMASK_PLAYER, .collision = BITMASK_PLAYER}});
}

void SceneTest5::addTouchLayer() {
    const auto layer = add(make<Panel>(visibleSize()));
    layer->setAnchor({});
    layer->setTouchEnabled(true);
    // The layer spans the whole screen and is added after the debug button, so it has to let
    // touches through for the button to receive them.
    layer->setSwallowTouches(false);
    layer->onTouch([this](Widget& touched, TouchPhase phase) {
        // One box for each finished touch; a cancelled one counts too, and moves make none.
        if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled)
            return;
        // A mouse can be released outside the window, which is behind the wall.
        const Vec2 point = glm::clamp(touched.touch().position, Vec2{}, visibleSize());
        createBox(point.x, point.y);
    });
}

void SceneTest5::addEventListener() {
    _world->onContactBegin([](const PhysicsContact&) { print("碰撞了", PhysicsContact::typeName); });
}

void SceneTest5::createBox(std::optional<float> x, std::optional<float> y) {
    spawn({.shape = BoxShape{{randomLength(), randomLength()}},
           .masks = {.category = BITMASK_PLAYER, .contactTest = BITMASK_MONSTER, .collision = BITMASK_MONSTER},
           .velocity = randomVelocity()},
          x, y);
}

void SceneTest5::createCircle(std::optional<float> x, std::optional<float> y) {
    // No masks are given here, so a circle takes the defaults of `PhysicsBody`.
    spawn({.shape = CircleShape{randomLength()}, .velocity = randomVelocity()}, x, y);
}

void SceneTest5::createEdgePolygon(std::optional<float> x, std::optional<float> y) {
    spawn({.shape = PolygonShape{{{0, 0}, {0, 100}, {20, 40}}}}, x, y);
}

void SceneTest5::spawn(const PhysicsBody& body, std::optional<float> x, std::optional<float> y) {
    // Each missing coordinate is filled on its own: with x = 300 and no y, the node stands at 300
    // and a random height.
    const Vec2 anywhere = rng().pointWithin(visibleSize());
    const auto node = nodePhysicsBody->add(make<Node>());
    node->setPosition({x.value_or(anywhere.x), y.value_or(anywhere.y)});
    _world->attach(node, body);
}

} // namespace brenvale
