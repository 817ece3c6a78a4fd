#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationTrack.h"

#include <map>

namespace engine {

/// Reads a skeleton and its atlas. A file that is missing or malformed is an Error that names it.
[[nodiscard]] std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view jsonPath, std::string_view atlasPath,
                                                               float scale = 1);
/// Starts decoding the picture of that atlas on a worker, for a skeleton that will soon be read. A fault is left to
/// that reading.
void prefetchSkeletonPicture(std::string_view atlasPath);

/// A jointed figure. Any number of them share one set of data. While hidden it keeps its time and sends its events,
/// and costs no posing.
class Skeleton : public Node {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& data() const { return _data; }

    /// A skin or an animation that the data lacks is an Error.
    void setSkin(std::string_view name);
    [[nodiscard]] std::string_view skin() const { return _skin->name; }
    void setAnimation(int track, std::string_view name, Loop loop);
    /// Starts when what plays on the track completes its round, or at once on an empty track.
    void addAnimation(int track, std::string_view name, Loop loop);
    /// Empty for a track on which nothing was played.
    [[nodiscard]] std::string_view animation(int track) const;
    void setMix(std::string_view from, std::string_view to, Duration time);

    [[nodiscard]] float timeScale() const { return _timeScale; }
    void setTimeScale(float scale);
    [[nodiscard]] bool showsDebugBones() const { return _debugBones; }
    void setDebugBones(bool shown) { _debugBones = shown; }

    /// Replaces the earlier handler. Events come when the figure advances, never from inside one of the calls above,
    /// and the handler may change the animation or remove the figure.
    void onEvent(std::function<void(const SkeletonEvent&)> handler);

protected:
    void ctor() override;
    void advance(Duration elapsed) override;
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    AnimationTrack& trackAt(int index);
    void sendEvents();
    void pose(const Transform& toWorld);
    void drawBones(Renderer& renderer) const;

    std::shared_ptr<const SkeletonData> _data;
    const SkeletonData::Skin* _skin;
    AnimationTrack::Shared _shared;
    std::map<int, AnimationTrack> _tracks;
    std::vector<Transform> _boneToWorld;
    Handler<void(const SkeletonEvent&)> _onEvent;
    float _timeScale = 1;
    bool _debugBones = false;
};

} // namespace engine
