#include "engine/physics/PhysicsWorld.h"

#include "engine/gfx/Renderer.h"

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include <list>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr Duration stepTime = Duration(1s) / 120;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float pointsPerMetre = 50;

constexpr Color movingColor{255, 214, 90};
constexpr Color fixedColor{123, 232, 90};
constexpr Color contactColor{255, 80, 80};
constexpr float lineWidth = 3;
constexpr float contactSide = 8;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / pointsPerMetre, points.y / pointsPerMetre};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * pointsPerMetre;
}

using Contour = std::vector<Vec2>;

Contour cornersOf(Vec2 size, Vec2 center = {}) {
    const Vec2 half = size / 2.0f;
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

/// Gives a body the fixtures of a shape, and answers the shape's outline.
struct Shaper {
    b2Body& body;
    PhysicsMaterial material;

    Contour operator()(const BoxShape& box) const { return addPolygon(cornersOf(box.size)); }
    Contour operator()(const PolygonShape& polygon) const { return addPolygon(polygon.corners); }

    Contour operator()(const CircleShape& circle) const {
        b2CircleShape shape;
        shape.m_radius = circle.radius / pointsPerMetre;
        addFixture(shape);
        Contour outline;
        for (float degrees = 0; degrees < 360; degrees += 10)
            outline.push_back(Transform::of({}, degrees, {1, 1})({circle.radius, 0}));
        return outline;
    }

    /// Each edge is the face of a thick slab, since a crowd would squeeze a body through a mere line.
    Contour operator()(const EdgeBoxShape& box) const {
        body.SetType(b2_staticBody);
        for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
            addPolygon(cornersOf(box.size * 2.0f, side * box.size * 1.5f));
        return cornersOf(box.size);
    }

    Contour addPolygon(Contour corners) const {
        std::vector<b2Vec2> metres;
        for (const Vec2 corner : corners)
            metres.push_back(toMetres(corner));
        b2PolygonShape shape;
        shape.Set(metres.data(), static_cast<int>(metres.size()));
        addFixture(shape);
        return corners;
    }

    void addFixture(const b2Shape& shape) const {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = material.density;
        fixture.restitution = material.restitution;
        fixture.friction = material.friction;
        body.CreateFixture(&fixture);
    }
};

} // namespace

class PhysicsWorld::Simulation : b2ContactFilter, b2ContactListener {
public:
    Simulation() {
        _world.SetContactFilter(this);
        _world.SetContactListener(this);
    }

    void setGravity(Vec2 gravity) { _world.SetGravity(toMetres(gravity)); }

    void add(const std::shared_ptr<Node>& node, const PhysicsBody& description) {
        Body& body = _bodies.emplace_back(node, description.masks);
        b2BodyDef start;
        start.type = b2_dynamicBody;
        start.position = toMetres(parentToWorld(*node)(node->position()));
        start.angle = -glm::radians(node->rotation());
        start.linearVelocity = toMetres(description.velocity);
        start.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        body.solid = _world.CreateBody(&start);
        body.outline = std::visit(Shaper{*body.solid, description.material}, description.shape);
    }

    /// Answers the reported contacts that began.
    std::vector<PhysicsContact> step() {
        dropOrphans();
        _world.Step(toSeconds(stepTime), velocityIterations, positionIterations);
        for (const Body& body : _bodies) {
            const auto node = body.node.lock();
            node->setPosition(parentToWorld(*node).inverse()(toPoints(body.solid->GetPosition())));
            node->setRotation(-glm::degrees(body.solid->GetAngle()));
        }
        return std::exchange(_begun, {});
    }

    void drawShapes(Renderer& renderer) const {
        for (const Body& body : _bodies) {
            const Color color = body.solid->GetType() == b2_staticBody ? fixedColor : movingColor;
            const auto placed = [&](Vec2 point) { return toPoints(body.solid->GetWorldPoint(toMetres(point))); };
            for (Vec2 from = placed(body.outline.back()); const Vec2 corner : body.outline) {
                const Vec2 to = placed(corner);
                renderer.line(std::exchange(from, to), to, lineWidth, color);
            }
        }
    }

    void drawContacts(Renderer& renderer) const {
        for (const b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            for (const b2Vec2 point : std::span(manifold.points, contact->GetManifold()->pointCount))
                renderer.fill({toPoints(point) - contactSide / 2, Vec2(contactSide)}, {}, contactColor);
        }
    }

private:
    struct Body {
        std::weak_ptr<Node> node;
        PhysicsMasks masks;
        Contour outline;
        /// The world owns it.
        b2Body* solid = nullptr;
    };

    static Transform parentToWorld(const Node& node) { return node.parent() ? node.parent()->toWorld() : Transform{}; }

    static const Body& bodyOf(b2Fixture* fixture) {
        return *reinterpret_cast<const Body*>(fixture->GetBody()->GetUserData().pointer);
    }

    /// Whether the category of each shares a bit with that mask of the other.
    static bool match(b2Fixture* one, b2Fixture* other, std::uint32_t PhysicsMasks::*mask) {
        const PhysicsMasks& first = bodyOf(one).masks;
        const PhysicsMasks& second = bodyOf(other).masks;
        return (first.category & second.*mask) != 0 && (second.category & first.*mask) != 0;
    }

    void dropOrphans() {
        _bodies.remove_if([this](const Body& body) {
            if (!body.node.expired())
                return false;
            _world.DestroyBody(body.solid);
            return true;
        });
    }

    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
        return match(one, other, &PhysicsMasks::collision) || match(one, other, &PhysicsMasks::contactTest);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        contact->SetEnabled(match(contact->GetFixtureA(), contact->GetFixtureB(), &PhysicsMasks::collision));
    }

    void BeginContact(b2Contact* contact) override {
        if (match(contact->GetFixtureA(), contact->GetFixtureB(), &PhysicsMasks::contactTest))
            _begun.push_back({bodyOf(contact->GetFixtureA()).node, bodyOf(contact->GetFixtureB()).node});
    }

    /// A list, since the world knows each by its address.
    std::list<Body> _bodies;
    std::vector<PhysicsContact> _begun;
    b2World _world{{0, 0}};
};

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {
    advanceEveryFrame();
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) {
    _simulation->setGravity(gravity);
}

void PhysicsWorld::attach(const std::shared_ptr<Node>& node, const PhysicsBody& body) {
    _simulation->add(node, body);
}

void PhysicsWorld::advance(Duration elapsed) {
    for (_unspent += elapsed; _unspent >= stepTime; _unspent -= stepTime)
        for (const auto& contact : _simulation->step())
            _onContactBegin(contact);
}

void PhysicsWorld::draw(Renderer& renderer, const Transform&, Color) {
    if (!_debugDrawing)
        return;
    _simulation->drawShapes(renderer);
    _simulation->drawContacts(renderer);
}

} // namespace engine
