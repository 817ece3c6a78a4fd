#pragma once

#include "engine/physics/PhysicsBody.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The bodies of one world, as the physics library moves them, in points and in degrees clockwise. This is all that
/// the engine and the physics library know of each other.
class PhysicsSolver {
public:
    /// Of a body, for as long as it is in the world.
    using Id = int;

    virtual ~PhysicsSolver() = default;

    /// In points a second squared.
    virtual void setGravity(Vec2 gravity) = 0;
    [[nodiscard]] virtual Id add(const PhysicsBody& body, Vec2 position, float rotation) = 0;
    virtual void remove(Id body) = 0;
    /// Answers the bodies whose reported contacts began, in pairs.
    [[nodiscard]] virtual std::vector<std::pair<Id, Id>> step(float seconds) = 0;

    [[nodiscard]] virtual Vec2 position(Id body) const = 0;
    [[nodiscard]] virtual float rotation(Id body) const = 0;
    [[nodiscard]] virtual bool isFixed(Id body) const = 0;
    /// Where a point of the body, given around its position as it started, now lies.
    [[nodiscard]] virtual Vec2 worldPoint(Id body, Vec2 point) const = 0;
    /// Where bodies touch.
    [[nodiscard]] virtual std::vector<Vec2> contactPoints() const = 0;
};

/// The library's one function.
using OpenPhysicsSolver = void(std::unique_ptr<PhysicsSolver>& solver);

} // namespace engine
