#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Texture.h"

#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Program;

/// Collects a frame's quads and draws them in as few calls as their order allows. What lies off the screen, or under
/// an opaque quad that covers all of it, is never drawn.
class Renderer {
public:
    struct SpaceVertex {
        glm::vec3 position;
        Vec2 texCoord;
        /// Premultiplied.
        Color color;
    };

    /// What is solid is seen from its outside only. What is glassy hides nothing that is drawn later.
    enum class Surface { Solid, Glassy };

    Renderer();

    /// The part of the window that the frames fill, in pixels from its lower left corner. The rest is black.
    void setViewport(const Rect& viewport) { _viewport = viewport; }

    /// Starts a frame that shows the design area from the origin to that size.
    void begin(Vec2 designSize, Color backdrop);
    /// Stretches a frame over a rectangle. The colour tints it, and its alpha fades it.
    void draw(const SpriteFrame& frame, const Rect& rect, const Transform& transform, Color color = white,
              Program* program = nullptr);
    void fill(const Rect& rect, const Transform& transform, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);
    /// Confines what follows to a part of the design area.
    void setClip(std::optional<Rect> clip);
    /// Draws triangles in perspective, under which the plane z = 0 is the screen. They lie over the quads so far, and
    /// hide one another by depth throughout the frame.
    void drawInSpace(std::span<const SpaceVertex> triangles, const Texture& texture, Surface surface);
    void end();

    /// The window's pixels to a point.
    [[nodiscard]] float pixelDensity() const;
    /// Of the last frame.
    [[nodiscard]] int drawCalls() const { return _lastDrawCalls; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color color;
    };

    /// A run of vertices that one call draws.
    struct Batch {
        std::shared_ptr<Texture> texture;
        const Program* program;
        std::optional<Rect> clip;
        bool blended;
        bool tinted = false;
        bool onPixels = true;
        int vertices = 0;
    };

    /// A frame without a texture is a plain colour.
    void add(const SpriteFrame& frame, const Rect& rect, const Transform& transform, Color color,
             const Program* program);
    [[nodiscard]] Batch& batchFor(const std::shared_ptr<Texture>& texture, const Program* program, bool blended);
    [[nodiscard]] bool fallsOnPixels(const Rect& texels, const Rect& bounds) const;
    void flush();
    void discardCollected();
    [[nodiscard]] Rect toPixels(const Rect& rect) const;

    Rect _viewport;
    Vec2 _designSize{};
    /// Absent once it has been drawn or covered.
    std::optional<Color> _backdrop;
    std::optional<Rect> _clip;
    bool _hasDepth = false;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    int _drawCalls = 0;
    int _lastDrawCalls = 0;
};

[[nodiscard]] Renderer& renderer();

} // namespace engine
