#pragma once

#include "src/Scene/SceneBattle/Cell.h"

namespace brenvale {

/// The board files of src/Config/Map, each read when it is first played.
class BoardFiles {
public:
    static constexpr std::string_view moduleName = "Scene.SceneBattle.BoardFiles";

    struct UsedCell {
        Cell cell;
        int id;
    };

    /// The cells that are not empty, row by row.
    [[nodiscard]] const std::vector<UsedCell>& cellsOf(const std::string& board);

private:
    std::map<std::string, std::vector<UsedCell>> _boards;
};

} // namespace brenvale
