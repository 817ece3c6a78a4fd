#pragma once

#include "engine/gfx/Program.h"
#include "src/Prelude.h"

#include <string>
#include <vector>

namespace brenvale {

inline constexpr Global<std::string> GL_VSH_TRAIN{"GL_VSH_TRAIN"};
/// Fourteen tints. A texture's red and blue carry the shade that takes the tint, and its green a white highlight.
inline constexpr Global<std::vector<std::string>> GL_FSH_TRAIN{"GL_FSH_TRAIN"};
/// Brightens by (grey + intensity_offset) × intensity_scale. A program built from it starts with `lightStartValues`.
inline constexpr Global<std::string> GL_FSH_LIGHT{"GL_FSH_LIGHT"};
inline constexpr Program::StartValue lightStartValues[] = {{"intensity_offset", 1.0f}, {"intensity_scale", 2.0f}};

struct ShaderCustom {
    static constexpr std::string_view moduleName = "Public.ShaderCustom";

    ShaderCustom();
};

} // namespace brenvale
