#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// One open video file. This is all that the engine and the decoding library know of each other.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    /// The whole sound, stereo at that rate; empty when there is none.
    [[nodiscard]] virtual std::vector<std::int16_t> sound(int sampleRate) = 0;
    /// Decodes up to the picture that shows at that moment. False once the video has ended or broken off.
    virtual bool advanceTo(double seconds) = 0;
    /// Writes that picture as RGBA, unless it is the one that was written last.
    virtual bool takePicture(std::uint8_t* pixels) = 0;
};

/// The library's one function. It leaves the decoder null for a file that cannot be played.
using OpenVideo = void(const char* path, std::unique_ptr<VideoDecoder>& decoder);

} // namespace engine
