/*
 * Moves one runner over the board, from the start to its judgement. A repeating action glides for
 * a second from corner to corner and then calls arrive, which asks the piece in the reached cell
 * for a new heading and sets out again, or stops and hands the runner to the map. The map answers
 * with playDestination, and the end of that animation has the runner removed.
 */
#include "src/Scene/SceneBattle/Train.h"

#include "engine/core/Random.h"
#include "src/Scene/Figures.h"
#include "src/Scene/SceneBattle/Grid/GridEnd.h"
#include "src/Scene/SceneBattle/Map.h"
#include "src/Scene/SceneBattle/SpineCache.h"

#include <glm/common.hpp>

#include <algorithm>

namespace brenvale {

Train::Train(Map& map, int n)
    : map(map), idx(colorOfNumber(n)), point(map.startPont()), direction(map.startPontDirection()) {}

void Train::ctor() {
    setPosition(Map::getPositionAt(point) + cornerToCenter);
    skeletonNode = getSkeletonNode();
    for (const auto& figure : skeletonNode)
        add(figure)->onEvent([this](const SkeletonEvent& event) { figureEvent(event); });
    setGridColor(idx);
    setDirection(direction);
    // The first step is set before the journey starts, because the stride reads _from and _to.
    move();

    const auto stride = [this](float progress) { setPosition(glm::mix(_from, _to, progress) + cornerToCenter); };
    _journey = run(repeatForever(sequence(tween(1s, {}, stride), call([this] { arrive(); }))));
}

std::string Train::skeletonPath(std::string_view kind, Direction heading) {
    return fmt::format("spine/{}{}", kind, static_cast<int>(heading));
}

// The figures are stored in the order of allDirections, on which setDirection relies when it
// matches them by index.
Train::Figures Train::getSkeletonNode() {
    const auto kind = rng().oneOf(kinds);
    Figures figures;
    std::ranges::transform(allDirections, figures.begin(), [&](Direction heading) {
        return require<SpineCache>()->create(skeletonPath(kind, heading), 0.3f);
    });
    return figures;
}

void Train::setGridColor(int color) {
    for (const auto& figure : skeletonNode)
        figure->setSkin(skinName(color));
    setAction("run", Loop::Yes);
}

void Train::setDirection(Direction heading) {
    direction = heading;
    for (std::size_t i = 0; i < skeletonNode.size(); ++i)
        skeletonNode[i]->setVisible(allDirections[i] == heading);
}

// All four figures get the animation together, so a turn can swap the visible one without starting
// the run afresh.
void Train::setAction(std::string_view name, Loop loop) {
    for (const auto& figure : skeletonNode)
        figure->setAnimation(0, name, loop);
}

// `point` moves on at once, so during the glide it already names the cell ahead. With z orders of
// 5 and 7 for the two cells, the runner gets 8.
void Train::move() {
    _from = Map::getPositionAt(point);
    point = point.neighbour(direction);
    _to = Map::getPositionAt(point);
    // In front of whatever stands in either cell.
    setZ(std::max(Map::getLocalZOrder(_from), Map::getLocalZOrder(_to)) + 1);
}

void Train::arrive() {
    const Piece* piece = map.getRailwayObjAt(point);
    // An empty cell and a piece that gives no way on both end the journey. Only a destination then
    // compares colours; anything else is a wrong arrival.
    if (const auto heading = piece ? piece->getToDirection(direction) : std::nullopt) {
        setDirection(*heading);
        return move();
    }
    _journey.stop();
    if (piece && piece->isDestination())
        map.destinationHandle(*this, static_cast<const GridEnd&>(*piece));
    else
        map.wrongArrival(*this);
}

void Train::playDestination(bool correct) {
    setAction(correct ? "jump" : "fail", Loop::No);
}

void Train::figureEvent(const SkeletonEvent& event) {
    // All four figures report this; the first removal ends the other three's actions.
    if (event.kind == SkeletonEvent::Kind::Complete && (event.animation == "jump" || event.animation == "fail"))
        run(sequence(nextFrame(), call([this] { map.removeTrainHandle(*this); })));
}

} // namespace brenvale
