#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Texture.h"

#include <optional>

namespace engine {

class Program;

/// Collects a frame's quads and draws them in as few calls as their order allows. What lies off the screen, or under
/// an opaque quad that covers all of it, is never drawn.
class Renderer {
public:
    /// Starts a frame that shows the design area from the origin to that size.
    void begin(Vec2 designSize, Color backdrop);
    /// Stretches a frame over a rectangle. The colour tints it, and its alpha fades it.
    void draw(const SpriteFrame& frame, const Rect& rect, const Transform& transform, Color color = white,
              Program* program = nullptr);
    void fill(const Rect& rect, const Transform& transform, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);
    /// Confines what follows to a part of the design area.
    void setClip(std::optional<Rect> clip);
    void end();

    /// The window's pixels to a point.
    [[nodiscard]] float pixelDensity() const;
    /// Of the last frame.
    [[nodiscard]] int drawCalls() const;
};

[[nodiscard]] Renderer& renderer();

} // namespace engine
