#pragma once

#include "engine/ui/ImageView.h"
#include "src/Scene/SceneBattle/Grid/Piece.h"

namespace brenvale {

/// An end station: a house in one of the eight colours. It takes a train from whatever side.
class GridEnd : public ImageView, public Piece {
public:
    explicit GridEnd(Cell point);

    [[nodiscard]] bool isDestination() const override { return true; }
    /// Gives the station its number on the board, and so its colour.
    void setIdx(int n);
    /// The colour.
    [[nodiscard]] int getIdx() const { return idx; }
    [[nodiscard]] Cell getGridPosition() const { return point; }

private:
    void setGridColor(int color);

    Cell point;
    int idx = 0;
};

} // namespace brenvale
