#pragma once

#include "src/Scene/SceneBattle/Grid/GridSwitch.h"
#include "src/Scene/SceneBattle/Map.h"

namespace brenvale {

/// Every node of a type below a root, in drawing order.
template <class T>
[[nodiscard]] std::vector<std::shared_ptr<T>> allOf(const Node& root) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& child : root.children()) {
        if (auto node = std::dynamic_pointer_cast<T>(child))
            found.push_back(std::move(node));
        for (auto& node : allOf<T>(*child))
            found.push_back(std::move(node));
    }
    return found;
}

/// The board in the running scene, or null.
[[nodiscard]] std::shared_ptr<Map> runningBoard();

/// Plays the running board as a person does: it looks at the runners and taps switches, and does nothing else.
class Player {
public:
    /// It sends that many of a board's first runners to a house of another colour.
    explicit Player(int mistakes = 0) : _mistakes(mistakes) {}

    /// Sets each switch for the next runner that will reach it. Call it at least once a second of game time.
    void steer();

private:
    struct Visit {
        Cell cell;
        Direction in;
        Direction out;
    };

    struct Route {
        std::vector<Visit> visits;
        int color;
    };

    struct Runner {
        std::weak_ptr<Train> train;
        const Route* route;
    };

    void study(const std::shared_ptr<Map>& board);
    void trace(const Map& board, Cell from, Direction heading, std::vector<Visit> visits);
    void noticeNewRunners(const Map& board);

    int _mistakes;
    std::weak_ptr<Map> _board;
    std::vector<MapObject> _switchObjects;
    std::vector<Route> _routes;
    /// In the order of their departure.
    std::vector<Runner> _runners;
};

} // namespace brenvale
