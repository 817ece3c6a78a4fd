/*
 * Keeps scene nodes in line with the bodies of a physics solver that is loaded from a library.
 * Frame time is gathered and spent in fixed steps. Each step first drops the bodies of dead nodes,
 * then lets the solver move the rest, and copies the results back to the nodes. Contact handlers
 * run only after that. The solver works in world coordinates, so positions pass through the
 * transform of a node's parent both ways.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Error.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Library.h"
#include "engine/physics/PhysicsSolver.h"

#include <algorithm>
#include <list>
#include <utility>

namespace engine {
namespace {

constexpr Duration stepTime = Duration(1s) / 120;

constexpr Color movingColor{255, 214, 90};
constexpr Color fixedColor{123, 232, 90};
constexpr Color contactColor{255, 80, 80};
constexpr float lineWidth = 3;
constexpr float contactSide = 8;

using Contour = std::vector<Vec2>;

/// A shape's outline, for the debug drawing.
struct Outline {
    Contour operator()(const BoxShape& box) const { return cornersOf(box.size); }
    Contour operator()(const PolygonShape& polygon) const { return polygon.corners; }
    Contour operator()(const EdgeBoxShape& box) const { return cornersOf(box.size); }

    Contour operator()(const CircleShape& circle) const {
        Contour outline;
        // Gives 36 corners, from 0 to 350 degrees; the drawing closes the gap back to the first.
        for (float degrees = 0; degrees < 360; degrees += 10)
            outline.push_back(Transform::of({}, degrees, {1, 1})({circle.radius, 0}));
        return outline;
    }
};

std::unique_ptr<PhysicsSolver> openSolver() {
    std::unique_ptr<PhysicsSolver> solver;
    if (const auto open = libraryFunction<OpenPhysicsSolver>("physics", "openPhysicsSolver"))
        open(solver);
    // Covers both a library that was not found and one that left the pointer empty.
    if (!solver)
        fail("the physics library is missing");
    return solver;
}

} // namespace

/// The nodes of the bodies, and what the solver moves.
class PhysicsWorld::Simulation {
public:
    void setGravity(Vec2 gravity) { _solver->setGravity(gravity); }

    void add(const std::shared_ptr<Node>& node, const PhysicsBody& description) {
        const auto id = _solver->add(description, parentToWorld(*node)(node->position()), node->rotation());
        // The outline is kept here because the solver's interface does not hand shapes back.
        _bodies.push_back({node, std::visit(Outline{}, description.shape), id});
    }

    /// Answers the reported contacts that began.
    std::vector<PhysicsContact> step() {
        // Has to come first: the loop below uses the locked nodes without a check, and dead nodes
        // should not take part in the step.
        dropOrphans();
        std::vector<PhysicsContact> begun;
        for (const auto& [one, other] : _solver->step(toSeconds(stepTime)))
            begun.push_back({nodeOf(one), nodeOf(other)});
        for (const Body& body : _bodies) {
            const auto node = body.node.lock();
            // The solver answers in world coordinates while a node's position is relative to its
            // parent, hence the inverse. It is taken anew at each step, as the parent may have
            // moved.
            node->setPosition(parentToWorld(*node).inverse()(_solver->position(body.id)));
            node->setRotation(_solver->rotation(body.id));
        }
        return begun;
    }

    void drawShapes(Renderer& renderer) const {
        for (const Body& body : _bodies) {
            const Color color = _solver->isFixed(body.id) ? fixedColor : movingColor;
            const auto placed = [&](Vec2 point) { return _solver->worldPoint(body.id, point); };
            // Starting from the last corner makes the first line the one that closes the outline.
            // An outline must therefore have at least one corner.
            for (Vec2 from = placed(body.outline.back()); const Vec2 corner : body.outline) {
                const Vec2 to = placed(corner);
                renderer.line(std::exchange(from, to), to, lineWidth, color);
            }
        }
    }

    void drawContacts(Renderer& renderer) const {
        // Centres a square on the point: for (100, 50) it begins at (96, 46) and is 8 points wide
        // and high.
        for (const Vec2 point : _solver->contactPoints())
            renderer.fill({point - contactSide / 2, Vec2(contactSide)}, {}, contactColor);
    }

private:
    struct Body {
        std::weak_ptr<Node> node;
        Contour outline;
        PhysicsSolver::Id id;
    };

    static Transform parentToWorld(const Node& node) { return node.parent() ? node.parent()->toWorld() : Transform{}; }

    // The id must belong to a body in the list, as the search result is used unchecked.
    [[nodiscard]] std::weak_ptr<Node> nodeOf(PhysicsSolver::Id id) const {
        return std::ranges::find(_bodies, id, &Body::id)->node;
    }

    void dropOrphans() {
        _bodies.remove_if([this](const Body& body) {
            if (!body.node.expired())
                return false;
            _solver->remove(body.id);
            return true;
        });
    }

    std::unique_ptr<PhysicsSolver> _solver = openSolver();
    std::list<Body> _bodies;
};

// The simulation is made before frames are asked for, so `advance` finds it in place.
PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {
    advanceEveryFrame();
}

// Defined here because the unique pointer can only delete Simulation where that type is complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) {
    _simulation->setGravity(gravity);
}

void PhysicsWorld::attach(const std::shared_ptr<Node>& node, const PhysicsBody& body) {
    _simulation->add(node, body);
}

void PhysicsWorld::advance(Duration elapsed) {
    // With 20 ms to spend, two steps of about 8.3 ms run and about 3.3 ms wait for the next frame.
    // The contacts looped over are a returned copy, so a handler may attach bodies meanwhile.
    for (_unspent += elapsed; _unspent >= stepTime; _unspent -= stepTime)
        for (const auto& contact : _simulation->step())
            _onContactBegin(contact);
}

// The given transform goes unused because the solver's points are already in world coordinates.
void PhysicsWorld::draw(Renderer& renderer, const Transform&, Color) {
    if (!_debugDrawing)
        return;
    _simulation->drawShapes(renderer);
    _simulation->drawContacts(renderer);
}

} // namespace engine
