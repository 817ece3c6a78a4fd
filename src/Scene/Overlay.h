#pragma once

#include "engine/ui/Text.h"
#include "src/Prelude.h"

namespace brenvale {

/// Lays a developer's text over the whole running scene, or over a new empty one when none runs.
std::shared_ptr<Text> showOverlay(std::string_view text, Color color);

} // namespace brenvale
