#pragma once

#include "engine/core/Time.h"
#include "engine/gfx/TextPicture.h"

namespace engine {

class Renderer;

/// Shows the frame rate and the draw calls in the lower left corner. It goes by the real time between drawn frames,
/// so it also counts stalls and pauses.
class FrameStats {
public:
    void draw(Renderer& renderer);

private:
    std::chrono::steady_clock::time_point _since = std::chrono::steady_clock::now();
    int _frames = 0;
    TextPicture _picture;
};

} // namespace engine
