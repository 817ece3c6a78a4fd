#pragma once

#include "engine/ui/Button.h"
#include "src/Scene/SceneBattle/Grid/Piece.h"

namespace brenvale {

/// A switch joins its fixed side with one of two others, and a tap opens the other one. It starts either way at random.
class GridSwitch : public Button, public Piece {
public:
    /// The fixed side, and then the two toggled ones.
    using Sides = std::array<Direction, 3>;

    struct ImagePaths {
        std::string normal;
        std::string pressed;
    };

    GridSwitch(Cell point, Sides sides) : point(point), direction(sides) {}

    [[nodiscard]] std::optional<Direction> getToDirection(Direction heading) const override;
    /// Opens that side, if one is given, and shows the state.
    void setStatus(std::optional<Direction> side = std::nullopt);
    [[nodiscard]] ImagePaths getImagePath() const;
    /// The sides of a that b lacks.
    [[nodiscard]] static std::vector<Direction> getComplement(const Sides& a, const Track& b);

private:
    void ctor() override;
    [[nodiscard]] Track openTrack() const { return {direction[0], status}; }
    [[nodiscard]] Direction closedSide() const { return getComplement(direction, openTrack()).front(); }

    Cell point;
    Sides direction;
    Direction status{};
};

} // namespace brenvale
