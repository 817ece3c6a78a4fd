/*
 * Steers the trains of a running board by tapping its switches. The first steer() on a board
 * traces the track from its start into one route per reachable destination, and later calls reuse
 * those routes. Each call then gives new trains a route and compares the switches ahead of them
 * with it, tapping where they differ.
 */
#include "tests/support/game/Player.h"

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "src/Scene/SceneBattle/Grid/GridEnd.h"
#include "src/Scene/SceneBattle/Train.h"

#include <algorithm>

namespace brenvale {

std::shared_ptr<Map> runningBoard() {
    for (const auto& child : director().runningScene()->children())
        if (auto board = std::dynamic_pointer_cast<Map>(child))
            return board;
    return nullptr;
}

void Player::study(const std::shared_ptr<Map>& board) {
    _board = board;
    // Needs at least one TileMap on the board, with an "obj" group. Runners are cleared along with
    // the routes because they point into them.
    _switchObjects = *allOf<TileMap>(*board).front()->objectGroup("obj");
    _runners.clear();
    _routes.clear();
    trace(*board, board->startPont(), board->startPontDirection(), {});
}

// Follows the track depth first. visits is taken by value, so each branch extends its own copy of
// the path so far.
void Player::trace(const Map& board, Cell from, Direction heading, std::vector<Visit> visits) {
    const Cell cell = from.neighbour(heading);
    const Piece& piece = *board.getRailwayObjAt(cell);
    visits.push_back({cell, heading, heading});
    if (piece.isDestination()) {
        _routes.push_back({visits, static_cast<const GridEnd&>(piece).getIdx()});
        return;
    }

    std::vector exits{*piece.getToDirection(heading)};
    const auto object =
        std::ranges::find(_switchObjects, fmt::format("{},{}", cell.column, cell.row), &MapObject::name);
    // A switch object is named by its cell, such as "3,5". The digits at positions 2 and 4 of its
    // type are its two exits, so '1' and '3' there give Direction(1) and Direction(3).
    if (object != _switchObjects.end())
        exits = {Direction(object->type[2] - '0'), Direction(object->type[4] - '0')};
    for (const auto exit : exits) {
        visits.back().out = exit;
        trace(board, cell, exit, visits);
    }
}

void Player::noticeNewRunners(const Map& board) {
    if (std::ssize(_runners) == board.correctMax())
        return;
    for (const auto& train : allOf<Train>(board)) {
        if (std::ranges::any_of(_runners, [&](const Runner& known) { return known.train.lock() == train; }))
            continue;
        // With _mistakes at 2, runners 0 and 1 get a route whose color differs from their train's
        // index, and later ones get a matching route.
        const bool meansWell = std::ssize(_runners) >= _mistakes;
        const auto fits = [&](const Route& route) { return (route.color == train->getIdx()) == meansWell; };
        _runners.push_back({train, &*std::ranges::find_if(_routes, fits)});
    }
}

void Player::steer() {
    const auto board = runningBoard();
    if (!board)
        return;
    if (board != _board.lock())
        study(board);
    noticeNewRunners(*board);

    // Runners are visited in the order they were noticed, so the earliest one with a switch ahead
    // claims it, even when it needs no tap. Otherwise a later train could turn it back.
    std::vector<const GridSwitch*> spokenFor;
    for (const auto& [watched, route] : _runners) {
        const auto train = watched.lock();
        if (!train)
            continue;
        const auto& visits = route->visits;
        // A train whose cell is not on its route yields end(), so it claims nothing.
        for (auto ahead = std::ranges::find(visits, train->getGridPosition(), &Visit::cell); ahead != visits.end();
             ++ahead) {
            const auto* lever = dynamic_cast<const GridSwitch*>(board->getRailwayObjAt(ahead->cell));
            if (!lever || std::ranges::count(spokenFor, lever) > 0)
                continue;
            spokenFor.push_back(lever);
            if (lever->getToDirection(ahead->in) != ahead->out) {
                input().touchBegan(0, lever->worldBounds().center());
                input().touchEnded(0, lever->worldBounds().center());
            }
        }
    }
}

} // namespace brenvale
