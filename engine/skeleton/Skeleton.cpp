/*
 * Plays named animations on numbered tracks and draws the figure that results. Each advance moves
 * all tracks first and only then hands their events to the handler; each draw works out the bones
 * anew and then draws the slots over them. Tracks apply in rising order of number, each on the
 * pose left by the lower ones, so a higher track wins where it has keys. The skin and animation
 * pointers lead into the shared data, which the figure holds for as long as it lives.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _skin(&_data->skins.front()), _boneToWorld(_data->bones.size()) {
    _shared.unsentEvents.reserve(4);
}

void Skeleton::ctor() {
    advanceEveryFrame();
}

void Skeleton::setSkin(std::string_view name) {
    _skin = &_data->skin(name);
}

void Skeleton::setAnimation(int track, std::string_view name, Loop loop) {
    // Looked up before trackAt, so that an unknown name leaves no track without an animation,
    // which pose could not read.
    const auto& animation = _data->animation(name);
    trackAt(track).play(animation, loop);
}

void Skeleton::addAnimation(int track, std::string_view name, Loop loop) {
    const auto& animation = _data->animation(name);
    trackAt(track).enqueue(animation, loop);
}

std::string_view Skeleton::animation(int track) const {
    const auto entry = _tracks.find(track);
    return entry == _tracks.end() ? std::string_view() : entry->second.animationName();
}

void Skeleton::setMix(std::string_view from, std::string_view to, Duration time) {
    // Holds for this direction only and for changes that start later; a mix under way keeps its
    // time.
    _shared.mixTimes[{&_data->animation(from), &_data->animation(to)}] = time;
}

void Skeleton::setTimeScale(float scale) {
    // Tracks can only run forward, so a negative scale counts as 0, which halts them.
    _timeScale = std::max(scale, 0.0f);
}

void Skeleton::onEvent(std::function<void(const SkeletonEvent&)> handler) {
    _onEvent.set(std::move(handler));
}

AnimationTrack& Skeleton::trackAt(int index) {
    return _tracks.try_emplace(index, index, _shared).first->second;
}

void Skeleton::advance(Duration elapsed) {
    const auto scaled = std::chrono::round<Duration>(elapsed * static_cast<double>(_timeScale));
    for (auto& [index, track] : _tracks)
        track.advance(scaled);
    sendEvents();
}

/// What the handler itself causes waits for the next frame, so that it cannot keep this one from ending.
void Skeleton::sendEvents() {
    auto& events = _shared.unsentEvents;
    // The count is taken before the first call. If two events are due and the handler adds two
    // more, those stay in the list.
    for (auto due = events.size(); due > 0 && isRunning(); --due) {
        // Copied and erased before the call, because the handler may append to the list and move
        // its elements.
        const SkeletonEvent event = events.front();
        events.erase(events.begin());
        _onEvent(event);
    }
}

void Skeleton::pose(const Transform& toWorld) {
    const Transform root = toWorld * Transform::of({}, 0, Vec2(_data->scale));
    for (std::size_t index = 0; index < _data->bones.size(); ++index) {
        const auto& bone = _data->bones[index];
        BonePose pose = bone.rest;
        for (const auto& [number, track] : _tracks)
            pose = track.pose(index, bone.rest, pose);
        // The parent's entry is already that of this frame, since a bone's parent has a lower
        // index than the bone.
        const Transform& parent = bone.parent ? _boneToWorld[*bone.parent] : root;
        _boneToWorld[index] = parent * Transform::of(pose.position, pose.rotation, pose.scale);
    }
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    pose(toWorld);
    for (std::size_t index = 0; index < _data->slots.size(); ++index) {
        const auto& slot = _data->slots[index];
        SlotPose pose{slot.shows};
        for (const auto& [number, track] : _tracks)
            pose = track.pose(index, pose);
        if (!pose.shows)
            continue;
        const auto& piece = _skin->pieces[*pose.shows];
        Color color = tint;
        // The clamp keeps the product within a byte, whatever the keys say. A tint alpha of 128 at
        // opacity 127.5 gives 64.
        color.a = static_cast<std::uint8_t>(tint.a * std::clamp(pose.opacity, 0.0f, 255.0f) / 255);
        // The piece is drawn as a unit square; toBone gives it its size and place.
        renderer.draw(piece.frame, {{}, {1, 1}}, _boneToWorld[slot.bone] * piece.toBone, color);
    }
    if (_debugBones)
        drawBones(renderer);
}

// Relies on the transforms that pose has just stored in the same draw.
void Skeleton::drawBones(Renderer& renderer) const {
    constexpr Color boneColor{255, 0, 0};
    constexpr Color jointColor{0, 255, 0};
    for (std::size_t index = 0; index < _data->bones.size(); ++index) {
        const Transform& bone = _boneToWorld[index];
        renderer.line(bone.origin, bone({_data->bones[index].length, 0}), 2, boneColor);
        renderer.fill({bone.origin - 2.0f, {4, 4}}, {}, jointColor);
    }
}

} // namespace engine
