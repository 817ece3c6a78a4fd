#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonEvent.h"

#include <map>

namespace engine {

enum class Loop : bool { No, Yes };

/// What a slot shows.
struct SlotPose {
    SkeletonData::Shown shows;
    float opacity = 255;
};

/// Plays one animation of a figure at a time, with a queue behind it, and mixes from one into the next.
class AnimationTrack {
public:
    using Animation = SkeletonData::Animation;

    /// What the tracks of a figure have in common.
    struct Shared {
        std::map<std::pair<const Animation*, const Animation*>, Duration> mixTimes;
        std::vector<SkeletonEvent> unsentEvents;
    };

    AnimationTrack(int index, Shared& shared) : _index(index), _shared(shared) {}

    /// Drops the queue.
    void play(const Animation& animation, Loop loop);
    void enqueue(const Animation& animation, Loop loop);
    /// The rest of the time at the end of a round goes to the next round, or to the next animation.
    void advance(Duration elapsed);

    [[nodiscard]] std::string_view animationName() const;
    /// What the track does not key stays as it is in the pose below it.
    [[nodiscard]] BonePose pose(std::size_t bone, const BonePose& rest, const BonePose& below) const;
    [[nodiscard]] SlotPose pose(std::size_t slot, const SlotPose& below) const;

private:
    struct Play {
        const Animation* animation = nullptr;
        Loop loop = Loop::No;
        /// Within the round.
        Duration time{};
        int rounds = 0;
        std::size_t nextEvent = 0;

        [[nodiscard]] bool repeats() const;
        [[nodiscard]] bool isUnderWay() const { return animation && (rounds == 0 || repeats()); }
        [[nodiscard]] BonePose pose(std::size_t bone, const BonePose& rest, BonePose below) const;
        [[nodiscard]] SlotPose pose(std::size_t slot, SlotPose below) const;
    };

    void start(const Play& next);
    void passTime(Duration elapsed);
    void completeRound();
    void send(SkeletonEvent event);
    [[nodiscard]] bool isMixing() const { return _sinceStart < _mixTime; }
    [[nodiscard]] float mixShare() const { return toSeconds(_sinceStart) / toSeconds(_mixTime); }

    int _index;
    Shared& _shared;
    Play _current;
    /// It goes on silently while it is mixed out.
    Play _previous;
    std::vector<Play> _queue;
    Duration _sinceStart{};
    Duration _mixTime{};
};

} // namespace engine
