#pragma once

#include "src/Prelude.h"

#include <string>
#include <vector>

namespace brenvale {

/// What the chapter carousel asks about chapters and their levels.
struct LevelData {
    struct Level {
        int id;
    };

    virtual ~LevelData() = default;

    /// The path of the chapter's picture.
    [[nodiscard]] virtual std::string getLevelIconName(int chapterId) const = 0;
    /// A chapter's levels count from 1.
    [[nodiscard]] virtual Level getConfig(int chapterId, int number) const = 0;
    [[nodiscard]] virtual std::string getLevelName(int levelId) const = 0;
    [[nodiscard]] virtual std::vector<int> getOpenChapterList() const = 0;
    [[nodiscard]] virtual std::vector<Level> getTempLevelList() const = 0;
    /// How many of the temporary levels are still valid.
    [[nodiscard]] virtual int checkTempLevelValid() = 0;
};

/// For a build with chapters to publish; this one does not.
inline constexpr Global<LevelData> levelData{"LevelData"};

} // namespace brenvale
