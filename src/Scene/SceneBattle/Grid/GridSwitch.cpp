/*
 * The three sides of a switch stay as they were given, and status alone says which of the last two
 * is open. A tap passes the closed side to setStatus, which stores it and changes both pictures; a
 * train's heading is answered from the same state.
 */
#include "src/Scene/SceneBattle/Grid/GridSwitch.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "src/Public/Utils.h"
#include "src/Scene/SceneBattle/Map.h"

#include <algorithm>

namespace brenvale {

namespace {

constexpr int switchSound = 30001;

} // namespace

void GridSwitch::ctor() {
    // Index 0 is the fixed side, so the draw leaves it out. This has to precede setStatus() below,
    // which without a side just shows the present one.
    status = direction[rng().between(1, 2)];
    setAnchor({0, 0});
    setPosition(Map::getPositionAt(point));
    setZ(point.row);
    utils->registeredClickEvent(
        *this, [this] { setStatus(closedSide()); }, switchSound);
    setStatus();
}

std::optional<Direction> GridSwitch::getToDirection(Direction heading) const {
    return openTrack().exitFor(heading);
}

void GridSwitch::setStatus(std::optional<Direction> side) {
    status = side.value_or(status);
    const auto [normal, pressed] = getImagePath();
    setImages(imageFile(normal), imageFile(pressed));
}

GridSwitch::ImagePaths GridSwitch::getImagePath() const {
    // A picture is the same from either end of its open track, so it is stored under one of two names.
    const auto [fixed, open] = openTrack();
    for (const auto [from, to] : {Track{fixed, open}, Track{open, fixed}}) {
        // The closed side stays in the middle of the name, and the two ends of the open track swap
        // places.
        const auto base = formatText("Map/MapResources/Switch/Switch%s%s%s", from, closedSide(), to);
        if (files().exists(base + "a.png"))
            return {base + "a.png", base + "b.png"};
    }
    fail("没有按钮资源！");
}

std::vector<Direction> GridSwitch::getComplement(const Sides& a, const Track& b) {
    std::vector<Direction> rest;
    // With three different sides and an open track made of two of them, one is left: east, south
    // and north with east to south open leave north.
    std::ranges::copy_if(a, std::back_inserter(rest), [&](Direction side) { return side != b.a && side != b.b; });
    return rest;
}

} // namespace brenvale
