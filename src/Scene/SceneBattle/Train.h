#pragma once

#include "engine/skeleton/Skeleton.h"
#include "src/Scene/SceneBattle/Cell.h"

namespace brenvale {

class Map;

/// A runner. It drives itself, a cell a second: at each cell's centre it asks the piece there for its way, until an end
/// station has it judged. Runners never block one another.
class Train : public Node {
public:
    static constexpr std::array<std::string_view, 2> kinds{"erha", "lion"};

    /// It will belong at the end station of number n.
    Train(Map& map, int n);

    [[nodiscard]] static bool isTrain(const Node& node) { return dynamic_cast<const Train*>(&node) != nullptr; }
    /// The skeleton of a kind of runner, drawn for one heading.
    [[nodiscard]] static std::string skeletonPath(std::string_view kind, Direction heading);
    [[nodiscard]] static int getIdxAngle(int k) { return (k - 1) * 90; }

    /// The colour.
    [[nodiscard]] int getIdx() const { return idx; }
    /// The cell that it is running to, or has stopped in.
    [[nodiscard]] Cell getGridPosition() const { return point; }
    /// Shows joy or dismay, and then has the board remove it.
    void playDestination(bool correct);

private:
    /// One for each heading. All four play, and only the one of the present heading is seen.
    using Figures = std::array<std::shared_ptr<Skeleton>, 4>;

    void ctor() override;
    [[nodiscard]] static Figures getSkeletonNode();
    void setGridColor(int color);
    void setDirection(Direction heading);
    void setAction(std::string_view name, Loop loop);
    /// Sets out for the next cell.
    void move();
    void arrive();
    void figureEvent(const SkeletonEvent& event);

    Map& map;
    int idx;
    Cell point;
    Direction direction;
    Figures skeletonNode;
    ActionHandle _journey;
    /// The corners of the two cells of the present step.
    Vec2 _from{};
    Vec2 _to{};
};

} // namespace brenvale
