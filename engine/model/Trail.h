#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/model/Node3D.h"

#include <glm/geometric.hpp>

#include <deque>

namespace engine {

/// A ribbon through the places where this node has lately been, in the node's colour.
class Trail : public Node3D {
public:
    struct Style {
        Duration fadeTime;
        /// A shorter move adds nothing to the ribbon.
        float minSegment;
        float width;
        /// The picture's width lies across the ribbon, and its top at the old end.
        std::string imagePath;
    };

    explicit Trail(Style style);

    /// The direction of the ribbon's width, from now on.
    void setSweepAxis(glm::vec3 axis) { _sweepAxis = glm::normalize(axis); }

private:
    struct Rung {
        glm::vec3 center;
        glm::vec3 halfWidth;
        Duration age{};
    };

    void advance(Duration elapsed) override;
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

    Style _style;
    std::shared_ptr<Texture> _texture;
    glm::vec3 _sweepAxis{0, 1, 0};
    /// In the scene's coordinates, the oldest first.
    std::deque<Rung> _rungs;
    std::vector<Renderer::SpaceVertex> _vertices;
};

} // namespace engine
