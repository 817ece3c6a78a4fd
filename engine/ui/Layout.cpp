#include "engine/ui/Layout.h"

#include <glm/common.hpp>

namespace engine {

namespace {

Vec2 parentSize(const Node& node) {
    return node.parent() ? node.parent()->size() : Vec2{};
}

} // namespace

void Layout::Placement::apply() const {
    const auto target = node.lock();
    if (!target)
        return;
    if (pin != Vec2{})
        target->setPosition(pin * parentSize(*target) + position);
    if (fill != Vec2{})
        target->setSize(glm::max(fill * parentSize(*target) + size, 0.0f));
}

void Layout::fitTo(Vec2 size) {
    setSize(size);
    for (const auto& placement : _placements)
        placement.apply();
}

void Layout::playOnce(std::function<void()> atLastFrame) {
    play(sequence(timeline(), call(std::move(atLastFrame))));
}

void Layout::playLooped() {
    play(repeatForever(timeline()));
}

void Layout::play(Action action) {
    _playing.stop();
    showMoment(0s);
    _playing = run(std::move(action));
}

Action Layout::timeline() {
    return tween(_duration, {}, [this](float progress) {
        showMoment(std::chrono::round<Duration>(_duration * static_cast<double>(progress)));
    });
}

void Layout::showMoment(Duration time) {
    for (const auto& track : _tracks) {
        const auto node = track.node.lock();
        if (!node)
            continue;
        const Vec2 value = track.keys.at(time);
        switch (track.property) {
        case Property::Position: node->setPosition(track.pin * parentSize(*node) + value); break;
        case Property::Scale: node->setScale(value); break;
        case Property::Rotation: node->setRotation(value.x); break;
        case Property::Opacity: node->setOpacity(value.x); break;
        case Property::Visible: node->setVisible(value.x >= 0.5f); break;
        }
    }
}

} // namespace engine
