/*
 * Completes the tables worked out at construction: levels grouped by grade in the order of their
 * rows, random colours, and the train shader programs.
 */
#include "src/Scene/SceneBattle/MapConfig.h"

#include "engine/core/Random.h"
#include "src/Config/RequireConfig.h"
#include "src/Public/ShaderCustom.h"

namespace brenvale {

MapConfig::MapConfig() {
    LevelsByGrade grades;
    for (const auto& row : *cfgLevelById)
        grades[row.grade].push_back(row);
    cfgLevel.assign(std::move(grades));

    for (auto& color : COLOR)
        color = rng().color();

    for (int number = 1; const auto& tintSource : *GL_FSH_TRAIN) {
        if (const auto program = Program::build(*GL_VSH_TRAIN, tintSource)) {
            programs().add(fmt::format("GL_SHADER_TRAIN{}", number), program);
            GL_PROGRAM.push_back(program);
        }
        // The number advances after a failed build too: if the second fails, the names end in 1
        // and 3.
        ++number;
    }
}

} // namespace brenvale
