#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// The sound device and its channels. This is all that the engine and the mixing library know of each other.
class SoundDevice {
public:
    /// Samples that are ready to play, on as many channels at once as are asked for.
    class Sound {
    public:
        virtual ~Sound() = default;
    };

    /// The channel of the device's one stream, which reads and decodes its file as it plays.
    static constexpr int streamChannel = -1;

    virtual ~SoundDevice() = default;

    /// Why there is no sound; empty while the device is open. Every other call needs an open device.
    [[nodiscard]] virtual std::string fault() const = 0;

    struct Decoded {
        /// Null for a file that cannot be decoded, or that is longer than it may be.
        std::unique_ptr<Sound> sound;
        /// What the decoder's own reading of the file tells, or what it decoded to where that is more; 0 where
        /// nothing tells.
        double seconds = 0;
        /// Why it cannot be played, where something tells beside its length.
        std::string fault;
    };

    /// On any thread. Its format is what its content tells, whatever its name: MP3 or WAV. A file whose length tells
    /// more than `longestSeconds` is not decoded, and the decoding of one that decodes to more stops there, so that it
    /// never takes more room than that.
    [[nodiscard]] virtual Decoded decode(const char* path, double longestSeconds) = 0;
    /// On any thread. What plays on the stream's channel only; null for a file that cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<Sound> openStream(const char* path) = 0;
    /// Plays the samples where they lie, stereo at the device's rate, so they must outlive the sound.
    [[nodiscard]] virtual std::unique_ptr<Sound> wrap(std::span<const std::int16_t> samples) = 0;

    /// A channel is the stream's or a small number, and one that has not been used yet is made. A volume runs from 0
    /// to 1.
    virtual void play(int channel, const Sound& sound, bool looped, float volume) = 0;
    virtual void halt(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    [[nodiscard]] virtual bool isPlaying(int channel) const = 0;
};

/// The library's one function, which opens the device at that rate. The device is never null.
using OpenSoundDevice = void(int sampleRate, std::unique_ptr<SoundDevice>& device);

} // namespace engine
