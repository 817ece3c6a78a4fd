/*
 * Keeps the clock of one track and turns it into bone and slot poses. Time enters through advance,
 * which cuts it at the ends of rounds: passTime moves the current and the outgoing animation and
 * notes the custom events it passes, and completeRound repeats, ends or takes the next from the
 * queue. Events are only appended to the list that the tracks share, so no handler runs while a
 * track is changing. The pose methods change nothing and read what the last step left.
 */
#include "engine/skeleton/AnimationTrack.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using enum SkeletonEvent::Kind;

void AnimationTrack::play(const Animation& animation, Loop loop) {
    _queue.clear();
    // An animation that has finished its last round sent its End in completeRound and must not
    // send another.
    if (_current.isUnderWay())
        send({End});
    start({&animation, loop});
}

void AnimationTrack::enqueue(const Animation& animation, Loop loop) {
    if (_current.isUnderWay())
        _queue.push_back({&animation, loop});
    else
        start({&animation, loop});
}

void AnimationTrack::advance(Duration elapsed) {
    // With 0.1 s left of the round and 0.3 s elapsed, the first 0.1 s completes the round and 0.2
    // s goes on into the next. An elapsed time equal to the rest completes the round as well.
    while (_current.isUnderWay()) {
        const Duration restOfRound = _current.animation->duration - _current.time;
        if (elapsed < restOfRound)
            break;
        // The rest passes first, so that events at the very end of the round come before its
        // Complete.
        passTime(restOfRound);
        elapsed -= restOfRound;
        completeRound();
    }
    // Runs even when nothing is under way, since a mix may outlast a short animation.
    passTime(elapsed);
}

std::string_view AnimationTrack::animationName() const {
    return _current.animation ? _current.animation->name : std::string_view();
}

void AnimationTrack::start(const Play& next) {
    // Looked up before _current changes. On a fresh track the key holds null, for which setMix
    // stores nothing, so there is no mix and _previous is not read.
    const auto mix = _shared.mixTimes.find({_current.animation, next.animation});
    _mixTime = mix == _shared.mixTimes.end() ? 0s : mix->second;
    _sinceStart = 0s;
    _previous = _current;
    _current = next;
    send({Start});
}

void AnimationTrack::passTime(Duration elapsed) {
    _sinceStart += elapsed;
    if (isMixing()) {
        const Duration time = _previous.time + elapsed;
        const Duration round = _previous.animation->duration;
        // At 0.9 s of a 1 s round, 0.3 s more leads to 0.2 s if it repeats and to 1 s if it does
        // not.
        _previous.time = _previous.repeats() ? time % round : std::min(time, round);
    }
    if (!_current.isUnderWay())
        return;

    _current.time += elapsed;
    const auto& events = _current.animation->events;
    while (_current.nextEvent < events.size() && events[_current.nextEvent].time <= _current.time) {
        const auto& event = events[_current.nextEvent++];
        send({.kind = Custom,
              .name = event.name,
              .intValue = event.intValue,
              .floatValue = event.floatValue,
              .stringValue = event.stringValue});
    }
}

void AnimationTrack::completeRound() {
    send({.kind = Complete, .loopCount = ++_current.rounds});
    // A waiting animation ends even a looping one, at the end of its round.
    if (_current.repeats() && _queue.empty()) {
        _current.time = 0s;
        _current.nextEvent = 0;
        return;
    }
    send({End});
    if (!_queue.empty()) {
        // The argument refers into the queue, so the entry may go only after start has copied it.
        start(_queue.front());
        _queue.erase(_queue.begin());
    }
}

void AnimationTrack::send(SkeletonEvent event) {
    event.track = _index;
    event.animation = animationName();
    _shared.unsentEvents.push_back(event);
}

BonePose AnimationTrack::pose(std::size_t bone, const BonePose& rest, const BonePose& below) const {
    const BonePose to = _current.pose(bone, rest, below);
    if (!isMixing())
        return to;
    const BonePose from = _previous.pose(bone, rest, below);
    const float share = mixShare();
    // From 350 to 10 degrees the difference is -340 and the remainder 20, so halfway is 360 and
    // not 180.
    const float shortestTurn = std::remainder(to.rotation - from.rotation, 360.0f);
    return {glm::mix(from.position, to.position, share), from.rotation + shortestTurn * share,
            glm::mix(from.scale, to.scale, share)};
}

SlotPose AnimationTrack::pose(std::size_t slot, const SlotPose& below) const {
    SlotPose to = _current.pose(slot, below);
    // Only the opacity is mixed; what the slot shows switches at once.
    if (isMixing())
        to.opacity = std::lerp(_previous.pose(slot, below).opacity, to.opacity, mixShare());
    return to;
}

/// An animation that takes next to no time is a still pose; its rounds would flood a frame.
bool AnimationTrack::Play::repeats() const {
    return loop == Loop::Yes && animation->duration >= 1ms;
}

BonePose AnimationTrack::Play::pose(std::size_t bone, const BonePose& rest, BonePose below) const {
    const auto& keys = animation->bones[bone];
    // Keys are relative to the rest pose: offsets for position and rotation, factors for scale.
    // They replace what lower tracks gave and do not add to it.
    if (!keys.position.empty())
        below.position = rest.position + keys.position.at(time);
    if (!keys.rotation.empty())
        below.rotation = rest.rotation + keys.rotation.at(time).x;
    if (!keys.scale.empty())
        below.scale = rest.scale * keys.scale.at(time);
    return below;
}

SlotPose AnimationTrack::Play::pose(std::size_t slot, SlotPose below) const {
    const auto& keys = animation->slots[slot];
    if (!keys.shows.empty()) {
        // The last key at or before the time counts. With keys at 0.2 s and 0.5 s, 0.3 s takes the
        // first, and so does 0.1 s, before any key.
        const auto next = std::ranges::upper_bound(keys.shows, time, {}, &SkeletonData::ShowKey::time);
        below.shows = (next == keys.shows.begin() ? next : next - 1)->shows;
    }
    if (!keys.opacity.empty())
        below.opacity = keys.opacity.at(time).x;
    return below;
}

} // namespace engine
