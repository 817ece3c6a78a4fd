#pragma once

#include "src/Prelude.h"

#include <string>
#include <vector>

namespace brenvale {

inline constexpr Global<std::string> GL_VSH_TRAIN{"GL_VSH_TRAIN"};
/// Fourteen tints. A texture's red and blue carry the shade that takes the tint, and its green a white highlight.
inline constexpr Global<std::vector<std::string>> GL_FSH_TRAIN{"GL_FSH_TRAIN"};
/// Brightens by (grey + intensity_offset) × intensity_scale. GLSL ES gives a uniform no initial value, so while the
/// scale is unset the two count as 1 and 2.
inline constexpr Global<std::string> GL_FSH_LIGHT{"GL_FSH_LIGHT"};

struct ShaderCustom {
    static constexpr std::string_view moduleName = "Public.ShaderCustom";

    ShaderCustom();
};

} // namespace brenvale
