#pragma once

#include "engine/gfx/Font.h"

namespace engine {

/// Moves every edge of a mask outward by a radius in pixels, as a disc rolled along it would. A pixel's coverage tells
/// how far the edge lies from its centre, so the new edge keeps its smoothness. The time grows with the mask's pixels,
/// whatever the radius.
[[nodiscard]] Mask grown(const Mask& mask, float radius);

} // namespace engine
