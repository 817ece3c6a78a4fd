/*
 * Opens a video in the background, then steps it by the frame's time and draws its pictures as a
 * texture. play hands a task to the main queue, whose completion installs the decoder, the sound
 * and a zeroed clock together; from then on advance moves the decoder and draw fetches what it has
 * ready.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/gfx/Renderer.h"
#include "engine/io/Library.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

OpenVideo* loadLibrary() {
    return libraryFunction<OpenVideo>("video", "openVideo");
}

} // namespace

bool VideoPlayer::isAvailable() {
    return loadLibrary() != nullptr;
}

VideoPlayer::VideoPlayer(Vec2 size) {
    setAnchor({0.5f, 0.5f});
    setSize(size);
    advanceEveryFrame();
}

VideoPlayer::~VideoPlayer() {
    audio().stop(_sound);
}

void VideoPlayer::play(const std::string& fullPath, std::function<void()> finished) {
    _finished = std::move(finished);
    mainQueue().inBackground(weak(this), [this, fullPath, openVideo = loadLibrary()]() -> MainQueue::Completion {
        std::unique_ptr<VideoDecoder> opened;
        if (openVideo)
            openVideo(fullPath.c_str(), opened);
        if (!opened)
            return [this] { finish(); };
        auto samples = opened->sound(Audio::sampleRate);
        return [this, decoder = std::shared_ptr(std::move(opened)), samples = std::move(samples)]() mutable {
            // takePicture writes four bytes a pixel into this buffer, so it must have the
            // decoder's exact size before the first draw.
            _picture = {decoder->width(), decoder->height(), std::vector<Color>(decoder->width() * decoder->height())};
            _decoder = std::move(decoder);
            _time = {};
            audio().stop(std::exchange(_sound, audio().playSamples(std::move(samples))));
        };
    });
}

void VideoPlayer::advance(Duration elapsed) {
    if (_decoder && !_decoder->advanceTo(toSeconds(_time += elapsed)))
        finish();
}

void VideoPlayer::finish() {
    // The texture stays, so the last picture drawn remains on show.
    _decoder.reset();
    // Emptied before the call, so that it runs once and may itself call play with a new handler.
    if (const auto finished = std::exchange(_finished, {}))
        finished();
}

void VideoPlayer::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    if (_decoder && _decoder->takePicture(reinterpret_cast<std::uint8_t*>(_picture.pixels.data()))) {
        if (_texture)
            _texture->update(_picture);
        else
            _texture = std::make_shared<Texture>(_picture);
    }
    if (!_texture)
        return;
    // The larger zoom fills both sides: a 1920x1080 picture in a 1000x1000 node shows its middle
    // 1080x1080, from 420 across.
    const Vec2 zoom = size() / _texture->size();
    const Vec2 shown = size() / std::max(zoom.x, zoom.y);
    renderer.draw({_texture, {(_texture->size() - shown) / 2.0f, shown}}, {{}, size()}, toWorld, tint);
}

} // namespace engine
