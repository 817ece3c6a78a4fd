#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;

/// Reads a skeleton and its atlas. A file that is missing or malformed is an Error that names it.
[[nodiscard]] std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view jsonPath, std::string_view atlasPath,
                                                               float scale = 1);

struct SkeletonEvent {
    enum class Kind { Start, End, Complete, Custom };

    Kind kind;
    int track = 0;
    std::string_view animation;
    /// Of Complete: the rounds played so far.
    int loopCount = 0;
    /// Of Custom.
    std::string_view name;
    int intValue = 0;
    float floatValue = 0;
    std::string_view stringValue;
};

enum class Loop : bool { No, Yes };

/// A jointed figure. Any number of them share one set of data. While hidden it keeps its time and sends its events,
/// and costs no posing.
class Skeleton : public Node {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& data() const;

    /// A skin or an animation that the data lacks is an Error.
    void setSkin(std::string_view name);
    [[nodiscard]] std::string_view skin() const;
    void setAnimation(int track, std::string_view name, Loop loop);
    /// Starts when what plays on the track completes its round, or at once on an empty track.
    void addAnimation(int track, std::string_view name, Loop loop);
    /// Empty for a track on which nothing was played.
    [[nodiscard]] std::string_view animation(int track) const;
    void setMix(std::string_view from, std::string_view to, Duration time);

    [[nodiscard]] float timeScale() const;
    void setTimeScale(float scale);
    [[nodiscard]] bool showsDebugBones() const;
    void setDebugBones(bool shown);

    /// Replaces the earlier handler.
    void onEvent(std::function<void(const SkeletonEvent&)> handler);
};

} // namespace engine
