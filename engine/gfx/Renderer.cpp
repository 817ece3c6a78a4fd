/*
 * Collects quads in design coordinates into one vertex list, split into batches, and draws them on
 * flush. Sprites, fills and lines all pass through add, which drops what cannot be seen and
 * extends the last batch where its state matches. Triangles in space are drawn at once, after a
 * flush that keeps the order. A frame runs from begin to end, with the GL context current, and
 * begin discards whatever was collected but not flushed.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/Gl.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Program.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int verticesPerQuad = 6;
/// Allows for rounding, as in a picture that was scaled to fit.
constexpr float slack = 0.01f;

// GL rejects a negative size, so one becomes 0.
void scissor(const Rect& pixels) {
    const glm::ivec2 origin = pixels.origin;
    const glm::ivec2 size = glm::max(pixels.size, 0.0f);
    gl().Scissor(origin.x, origin.y, size.x, size.y);
}

void clear(Color color) {
    gl().ClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
    gl().Clear(GL_COLOR_BUFFER_BIT);
}

// Types other than floats are normalised, so a colour byte of 255 reaches the shader as 1.0. GL
// reads the vertices from this memory when it draws, so they must not move or be freed before
// then.
void feed(Program::Attribute attribute, int components, GLenum type, int stride, const void* first) {
    gl().EnableVertexAttribArray(attribute);
    gl().VertexAttribPointer(attribute, components, type, type != GL_FLOAT, stride, first);
}

template <class Vertex>
void feedVertices(const Vertex& first) {
    // On a glm vector, length() is the number of components, not the magnitude.
    feed(Program::Position, first.position.length(), GL_FLOAT, sizeof(Vertex), &first.position);
    feed(Program::TexCoord, 2, GL_FLOAT, sizeof(Vertex), &first.texCoord);
    feed(Program::Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
}

/// The eye stands over the screen's centre, just far enough to see its whole height.
glm::mat4 perspectiveOf(Vec2 screen) {
    // At z = 0 the view is exactly screen.y high, so points there land where the flat projection
    // puts them. For a height of 960 the distance is 480 / tan(30°), about 831, and depths from
    // about 104 to 6651 are visible.
    constexpr float fieldOfView = glm::radians(60.0f);
    const float distance = screen.y / 2 / std::tan(fieldOfView / 2);
    return glm::translate(glm::perspective(fieldOfView, screen.x / screen.y, distance / 8, distance * 8),
                          -glm::vec3(screen / 2.0f, distance));
}

// True for scaling and mirroring, false for any rotation or skew, even a quarter turn.
bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

bool isClose(Vec2 one, Vec2 other) {
    return std::abs(one.x - other.x) < slack && std::abs(one.y - other.y) < slack;
}

bool covers(const Rect& rect, Vec2 size) {
    return rect.contains({slack, slack}) && rect.contains(size - slack);
}

} // namespace

Renderer::Renderer() {
    _vertices.reserve(2048 * verticesPerQuad);
    _batches.reserve(256);
    // Colours arrive premultiplied, so the source is added whole. Multiplying by its alpha again
    // would darken soft edges.
    gl().BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::begin(Vec2 designSize, Color backdrop) {
    discardCollected();
    _designSize = designSize;
    _backdrop = backdrop;
    _clip.reset();
    _hasDepth = false;
    _drawCalls = 0;
}

void Renderer::draw(const SpriteFrame& frame, const Rect& rect, const Transform& transform, Color color,
                    Program* program) {
    if (frame.texture)
        add(frame, rect, transform, color, program);
}

void Renderer::fill(const Rect& rect, const Transform& transform, Color color) {
    add({}, rect, transform, color, nullptr);
}

void Renderer::line(Vec2 from, Vec2 to, float width, Color color) {
    if (from == to)
        return;
    // The unit normal of the line. The rectangle runs from 0 to 1 along to - from and half the
    // width to either side: from (0, 0) to (10, 0) with width 2, it spans (0, -1) to (10, 1).
    // Equal ends returned above, as they have no direction to normalise.
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    fill({{0, -width / 2}, {1, width}}, {to - from, across, from}, color);
}

void Renderer::setClip(std::optional<Rect> clip) {
    _clip = clip;
}

void Renderer::add(const SpriteFrame& frame, const Rect& rect, const Transform& transform, Color color,
                   const Program* program) {
    const Rect bounds = transform.bounds(rect);
    if (color.a == 0 || !bounds.overlaps({{}, _designSize}) || (_clip && !bounds.overlaps(*_clip)))
        return;

    const auto& texture = frame.texture;
    const Rect& texels = frame.rect;
    // What a given program outputs is unknown here, so it counts as blended.
    const bool blended = program || color.a < 255 || (texture && !texture->isOpaque());
    // An opaque quad over the whole screen hides all that was collected before it, so that need
    // not be drawn.
    if (!blended && isUpright(transform) && covers(bounds, _designSize) && (!_clip || covers(*_clip, _designSize))) {
        discardCollected();
        _backdrop.reset();
    }

    Batch& batch = batchFor(texture, program, blended);
    // One coloured quad makes the whole batch use the tinting program, and one off the pixel grid
    // clears onPixels for all of it.
    batch.tinted = batch.tinted || color != white;
    batch.onPixels = batch.onPixels && isUpright(transform) && fallsOnPixels(texels, bounds);
    batch.vertices += verticesPerQuad;

    const Rect source = texture ? Rect{texels.origin / texture->size(), texels.size / texture->size()} : Rect();
    const Color tint = premultiplied(color);
    // Design y grows upward while texture rows run from the top, hence 1 - y.
    const auto corner = [&](float x, float y) {
        return Vertex{transform(rect.origin + rect.size * Vec2(x, y)), source.origin + source.size * Vec2(x, 1 - y),
                      tint};
    };
    const Vertex lowerRight = corner(1, 0);
    const Vertex upperLeft = corner(0, 1);
    _vertices.insert(_vertices.end(), {corner(0, 0), lowerRight, upperLeft, upperLeft, lowerRight, corner(1, 1)});
}

// Only the last batch can be extended: joining an earlier one would draw the quad beneath those
// collected since.
Renderer::Batch& Renderer::batchFor(const std::shared_ptr<Texture>& texture, const Program* program, bool blended) {
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == texture && last.program == program && last.clip == _clip && last.blended == blended)
            return last;
    }
    return _batches.emplace_back(texture, program, _clip, blended);
}

// With a design 960 wide on a viewport of 1920, the density is 2, so a sprite 50 wide must show
// 100 texels and start on a whole pixel.
bool Renderer::fallsOnPixels(const Rect& texels, const Rect& bounds) const {
    const Vec2 density = _viewport.size / _designSize;
    const Vec2 origin = bounds.origin * density;
    return isClose(bounds.size * density, texels.size) && isClose(origin, glm::round(origin)) &&
           texels.origin == glm::round(texels.origin) && texels.size == glm::round(texels.size);
}

void Renderer::flush() {
    const glm::ivec4 viewport(_viewport.origin, _viewport.size);
    gl().Viewport(viewport.x, viewport.y, viewport.z, viewport.w);
    gl().Enable(GL_SCISSOR_TEST);
    // Taken out as it is read, so a second flush in the same frame does not wipe what the first
    // one drew.
    if (const auto backdrop = std::exchange(_backdrop, std::nullopt)) {
        // The whole surface first, which leaves black bars around a frame that does not fill the window. A driver
        // clears all of a surface at next to no cost, where a part of it takes a draw, which it may first have to
        // compile.
        gl().Disable(GL_SCISSOR_TEST);
        clear(black);
        gl().Enable(GL_SCISSOR_TEST);
        scissor(_viewport);
        clear(*backdrop);
    }
    if (_batches.empty())
        return;

    feedVertices(_vertices.front());

    const glm::mat4 projection = glm::ortho(0.0f, _designSize.x, 0.0f, _designSize.y);
    ProgramCache& builtIn = programs();
    // Starts empty on each flush, since other code may have changed the program in between and the
    // projection must be set again.
    const Program* inUse = nullptr;
    int first = 0;
    for (const Batch& batch : _batches) {
        const Program* program = batch.program;
        if (!program)
            program = !batch.texture ? &builtIn.flat() : batch.tinted ? builtIn.sprite().get() : &builtIn.untinted();
        if (std::exchange(inUse, program) != program)
            program->use(projection);
        if (batch.texture)
            batch.texture->bind(batch.onPixels);
        batch.blended ? gl().Enable(GL_BLEND) : gl().Disable(GL_BLEND);
        scissor(batch.clip ? toPixels(*batch.clip) : _viewport);
        gl().DrawArrays(GL_TRIANGLES, first, batch.vertices);
        // Batches lie in the vertex list in order, so each starts where the previous one ended.
        first += batch.vertices;
        ++_drawCalls;
    }
    scissor(_viewport);
    discardCollected();
}

void Renderer::drawInSpace(std::span<const SpaceVertex> triangles, const Texture& texture, Surface surface) {
    if (triangles.empty())
        return;
    flush();
    scissor(_viewport);
    // Depth is cleared once a frame, by the first call. The scissor limits a clear, so the clip is
    // set only afterwards; otherwise a later call with another clip would meet stale depths.
    if (!std::exchange(_hasDepth, true))
        gl().Clear(GL_DEPTH_BUFFER_BIT);
    scissor(_clip ? toPixels(*_clip) : _viewport);

    feedVertices(triangles.front());
    programs().sprite()->use(perspectiveOf(_designSize));
    texture.bind();
    gl().Enable(GL_BLEND);
    gl().Enable(GL_DEPTH_TEST);
    // Other surfaces are still hidden by solid ones, but write no depth and so do not hide each
    // other.
    gl().DepthMask(surface == Surface::Solid);
    if (surface == Surface::Solid)
        gl().Enable(GL_CULL_FACE);
    gl().DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    gl().Disable(GL_CULL_FACE);
    // The mask also governs clearing, so leaving it off would make the next depth clear do
    // nothing.
    gl().DepthMask(true);
    gl().Disable(GL_DEPTH_TEST);
    ++_drawCalls;
}

void Renderer::end() {
    flush();
    _lastDrawCalls = _drawCalls;
}

float Renderer::pixelDensity() const {
    return _designSize.x > 0 && _viewport.size.x > 0 ? _viewport.size.x / _designSize.x : 1;
}

void Renderer::discardCollected() {
    _vertices.clear();
    _batches.clear();
}

// Rounds both corners rather than the size, so neighbours share an edge. With 100 units on 133
// pixels, 10 to 33 gives pixels 13 to 44, and 33 to 60 gives 44 to 80.
Rect Renderer::toPixels(const Rect& rect) const {
    const auto pixel = [&](Vec2 point) {
        return _viewport.origin + glm::round(glm::clamp(point / _designSize, 0.0f, 1.0f) * _viewport.size);
    };
    return {pixel(rect.origin), pixel(rect.end()) - pixel(rect.origin)};
}

} // namespace engine
