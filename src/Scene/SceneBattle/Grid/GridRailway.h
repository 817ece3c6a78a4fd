#pragma once

#include "src/Scene/SceneBattle/Grid/Piece.h"

namespace brenvale {

/// A fixed piece, which the cell's tile draws. The start station and scenery are pieces without sides.
class GridRailway : public Piece {
public:
    explicit GridRailway(int id);

    [[nodiscard]] std::optional<Direction> getToDirection(Direction heading) const override;

private:
    std::optional<Track> direction;
};

} // namespace brenvale
