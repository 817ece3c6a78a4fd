/*
 * Implements the solver interface with Box2D, converting between points and metres and between
 * clockwise degrees and counterclockwise radians at the border. Each body gets an entry in a map,
 * and the Box2D body points back to it, so that the callbacks can find its id and masks. During a
 * step the library asks which fixtures may meet, reports new contacts, and lets the solver switch
 * off the response of those that are only to be reported. The contacts gathered this way are
 * handed out when the step ends.
 */
#include "engine/physics/PhysicsSolver.h"

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include <map>
#include <span>

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
// Brings sizes into the range of a few metres that Box2D is tuned for: a box 100 points wide
// becomes 2 metres.
constexpr float pointsPerMetre = 50;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / pointsPerMetre, points.y / pointsPerMetre};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * pointsPerMetre;
}

/// Counterclockwise, as the library turns.
float toRadians(float degreesClockwise) {
    return -glm::radians(degreesClockwise);
}

float toDegreesClockwise(float radians) {
    return -glm::degrees(radians);
}

/// Gives a body the fixtures of a shape.
struct Shaper {
    b2Body& body;
    PhysicsMaterial material;

    void operator()(const BoxShape& box) const { addPolygon(cornersOf(box.size)); }
    void operator()(const PolygonShape& polygon) const { addPolygon(polygon.corners); }

    void operator()(const CircleShape& circle) const {
        b2CircleShape shape;
        shape.m_radius = circle.radius / pointsPerMetre;
        addFixture(shape);
    }

    /// Each edge is the face of a thick slab, since a crowd would squeeze a body through a mere line.
    void operator()(const EdgeBoxShape& box) const {
        // Overrides the dynamic type that `add` starts with. Becoming static also clears the
        // starting velocity.
        body.SetType(b2_staticBody);
        // For a box of 100 by 60, the left slab is 200 by 120 around (-150, 0). It spans x from
        // -250 to -50, so its inner face lies on the box's left edge. Neighbouring slabs overlap,
        // which leaves no gap at the corners.
        for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
            addPolygon(cornersOf(box.size * 2.0f, side * box.size * 1.5f));
    }

    void addPolygon(const std::vector<Vec2>& corners) const {
        std::vector<b2Vec2> metres;
        for (const Vec2 corner : corners)
            metres.push_back(toMetres(corner));
        b2PolygonShape shape;
        // Box2D takes at most eight corners here and copies them, so the local vector may go.
        shape.Set(metres.data(), static_cast<int>(metres.size()));
        addFixture(shape);
    }

    void addFixture(const b2Shape& shape) const {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = material.density;
        fixture.restitution = material.restitution;
        fixture.friction = material.friction;
        // The library clones the shape, so a shape on the caller's stack will do.
        body.CreateFixture(&fixture);
    }
};

class Solver : public PhysicsSolver, b2ContactFilter, b2ContactListener {
public:
    Solver() {
        _world.SetContactFilter(this);
        _world.SetContactListener(this);
    }

    void setGravity(Vec2 gravity) override { _world.SetGravity(toMetres(gravity)); }

    [[nodiscard]] Id add(const PhysicsBody& description, Vec2 position, float rotation) override {
        // Ids start at 1 and are not reused after a removal, so an old id cannot reach a newer
        // body.
        const Id id = ++_lastId;
        Body& body = _bodies[id];
        body.id = id;
        body.masks = description.masks;
        b2BodyDef start;
        start.type = b2_dynamicBody;
        start.position = toMetres(position);
        start.angle = toRadians(rotation);
        start.linearVelocity = toMetres(description.velocity);
        // The address of the map's entry, which `bodyOf` turns back into a Body.
        start.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        body.solid = _world.CreateBody(&start);
        std::visit(Shaper{*body.solid, description.material}, description.shape);
        return id;
    }

    void remove(Id id) override {
        // The body goes before its entry, which holds the only pointer to it here. This must not
        // happen during a step, while the world is locked.
        _world.DestroyBody(_bodies.at(id).solid);
        _bodies.erase(id);
    }

    [[nodiscard]] std::vector<std::pair<Id, Id>> step(float seconds) override {
        _world.Step(seconds, velocityIterations, positionIterations);
        // Hands the list over and leaves an empty one for the next step. Contacts are counted by
        // fixture, so a body that reaches two slabs of an edge box at once gives the same pair
        // twice.
        return std::exchange(_begun, {});
    }

    [[nodiscard]] Vec2 position(Id id) const override { return toPoints(solid(id).GetPosition()); }
    [[nodiscard]] float rotation(Id id) const override { return toDegreesClockwise(solid(id).GetAngle()); }
    [[nodiscard]] bool isFixed(Id id) const override { return solid(id).GetType() == b2_staticBody; }

    [[nodiscard]] Vec2 worldPoint(Id id, Vec2 point) const override {
        return toPoints(solid(id).GetWorldPoint(toMetres(point)));
    }

    [[nodiscard]] std::vector<Vec2> contactPoints() const override {
        std::vector<Vec2> points;
        for (const b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Only the first `pointCount` points are filled in. The count is zero for a contact
            // whose bounds overlap while the shapes do not touch.
            for (const b2Vec2 point : std::span(manifold.points, contact->GetManifold()->pointCount))
                points.push_back(toPoints(point));
        }
        return points;
    }

private:
    struct Body {
        Id id = 0;
        PhysicsMasks masks;
        /// The world owns it.
        b2Body* solid = nullptr;
    };

    [[nodiscard]] const b2Body& solid(Id id) const { return *_bodies.at(id).solid; }

    static const Body& bodyOf(b2Fixture* fixture) {
        return *reinterpret_cast<const Body*>(fixture->GetBody()->GetUserData().pointer);
    }

    /// Whether the category of each shares a bit with that mask of the other.
    static bool match(b2Fixture* one, b2Fixture* other, std::uint32_t PhysicsMasks::*mask) {
        const PhysicsMasks& first = bodyOf(one).masks;
        const PhysicsMasks& second = bodyOf(other).masks;
        // Both directions must hold. With categories 1 and 2 and masks 2 and 4, the second
        // category fits the first mask (2 & 2), but 1 & 4 is zero, so there is no match.
        return (first.category & second.*mask) != 0 && (second.category & first.*mask) != 0;
    }

    // A refused pair gets no contact at all, and so no report either. Pairs that are only to be
    // reported must pass here too; `PreSolve` then keeps them from pushing each other.
    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
        return match(one, other, &PhysicsMasks::collision) || match(one, other, &PhysicsMasks::contactTest);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Box2D enables a contact again whenever it updates it, so this has to be repeated and
        // cannot be set once in `BeginContact`.
        contact->SetEnabled(match(contact->GetFixtureA(), contact->GetFixtureB(), &PhysicsMasks::collision));
    }

    void BeginContact(b2Contact* contact) override {
        if (match(contact->GetFixtureA(), contact->GetFixtureB(), &PhysicsMasks::contactTest))
            _begun.emplace_back(bodyOf(contact->GetFixtureA()).id, bodyOf(contact->GetFixtureB()).id);
    }

    /// A map, since the world knows each by its address.
    std::map<Id, Body> _bodies;
    Id _lastId = 0;
    std::vector<std::pair<Id, Id>> _begun;
    // Declared last so that it is destroyed first, while the entries its bodies point to still
    // exist.
    b2World _world{{0, 0}};
};

} // namespace

extern "C" void openPhysicsSolver(std::unique_ptr<PhysicsSolver>& solver) {
    solver = std::make_unique<Solver>();
}

} // namespace engine
