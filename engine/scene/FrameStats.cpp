/*
 * Counts how often it is drawn to measure the frame rate, and paints the text anew only when the
 * interval has passed, reusing the picture in between.
 */
#include "engine/scene/FrameStats.h"

#include "engine/gfx/Renderer.h"

#include <fmt/core.h>

namespace engine {

namespace {

constexpr Duration refreshInterval = 500ms;
constexpr Vec2 corner{8, 6};

} // namespace

void FrameStats::draw(Renderer& renderer) {
    ++_frames;
    const auto now = std::chrono::steady_clock::now();
    if (now - _since >= refreshInterval) {
        // Divides by the time that really passed: 33 frames in 550 ms make 60.0.
        const float rate = static_cast<float>(_frames) / toSeconds(now - _since);
        const auto text = fmt::format("{:.1f} fps, {} draw calls", rate, renderer.drawCalls());
        const TextStyle style{.fontSize = 18, .outline = {black, 2}};
        _since = now;
        _frames = 0;
        _picture = TextPicture::paint(TextBlock::layOut(text, style), style, renderer.pixelDensity());
    }
    if (_picture.frame.texture)
        renderer.draw(_picture.frame, _picture.rect, {.origin = corner});
}

} // namespace engine
