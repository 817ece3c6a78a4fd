#pragma once

#include "engine/audio/Audio.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

/// Plays a video with its sound, cropped to fill the node. Decoding lies in a library of the package that is loaded at
/// first use, since linking it would slow every start.
class VideoPlayer : public Node {
public:
    /// Whether the package has that library, and it loads.
    [[nodiscard]] static bool isAvailable();

    explicit VideoPlayer(Vec2 size);
    ~VideoPlayer() override;

    /// `finished` is called once, on a later frame, when the video has ended or turns out not to be playable.
    void play(const std::string& fullPath, std::function<void()> finished);

private:
    void advance(Duration elapsed) override;
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    void finish();

    std::function<void()> _finished;
    std::shared_ptr<VideoDecoder> _decoder;
    Duration _time{};
    AudioId _sound = AudioId::None;
    Image _picture;
    std::shared_ptr<Texture> _texture;
};

} // namespace engine
