#pragma once

#include "engine/scene/Node.h"

#include <glm/vec3.hpp>

namespace engine {

/// A node that may leave the screen's plane. Negative depths lie behind it, and look smaller.
class Node3D : public Node {
public:
    [[nodiscard]] glm::vec3 position3D() const { return {position(), _depth}; }
    void setPosition3D(glm::vec3 position) {
        setPosition(position);
        _depth = position.z;
    }

private:
    float _depth = 0;
};

} // namespace engine
