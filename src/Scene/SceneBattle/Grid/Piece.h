#pragma once

#include "src/Scene/SceneBattle/Cell.h"

namespace brenvale {

/// What a train finds in a cell.
class Piece {
public:
    virtual ~Piece() = default;

    [[nodiscard]] virtual bool isDestination() const { return false; }
    /// The heading with which a train leaves; nothing where no track leads on.
    [[nodiscard]] virtual std::optional<Direction> getToDirection(Direction /*heading*/) const { return std::nullopt; }
};

/// The two sides of a cell that a track joins.
struct Track {
    Direction a;
    Direction b;

    /// The turning rule. A straight keeps the heading, and a curve sends a train off along the other axis; the side
    /// that the train came in by plays no part.
    [[nodiscard]] constexpr Direction exitFor(Direction heading) const {
        const auto axis = [](Direction direction) { return static_cast<int>(direction) % 2; };
        if (axis(a) == axis(b))
            return heading;
        return axis(heading) == axis(a) ? b : a;
    }
};

} // namespace brenvale
