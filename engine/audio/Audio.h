#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One playing of a sound. An id that has ended is harmless.
enum class AudioId : int { None = 0 };

enum class Playback { Once, Looped };

/// Plays sounds, opening the device when the first is asked for. An effect is decoded whole in the background at its
/// first use, plays when it is ready, and is kept. A loop is opened in the background, so that its start is no burden
/// on a frame, and plays as a stream that decodes its file as it goes and joins its end to its start exactly. A loop
/// that starts while another streams is decoded whole in the background instead, and only the latest of those is kept.
/// What is decoded whole has a longest length. Without a sound device everything works, silently.
class Audio {
public:
    static constexpr int sampleRate = 44100;

    struct Playing {
        AudioId id;
        std::string path;
        Playback playback;
        float volume = 1;
    };

    /// The observer is the host's, and hears of every file that is asked for.
    explicit Audio(std::function<void(std::string_view path)> observer);
    ~Audio();

    /// A file that cannot be played is told on the console.
    AudioId play(std::string_view path, Playback playback = Playback::Once);
    /// Stereo at `sampleRate`, left and right in turn.
    AudioId playSamples(std::vector<std::int16_t> samples);
    void stop(AudioId id);
    void resume(AudioId id);
    /// 0 to 1.
    void setVolume(AudioId id, float volume);
    /// Stops every sound and drops what was decoded.
    void uncacheAll();

    /// The oldest first.
    [[nodiscard]] std::vector<Playing> playing();

private:
    class Mixer;

    [[nodiscard]] Mixer& mixer();

    std::function<void(std::string_view)> _observer;
    std::unique_ptr<Mixer> _mixer;
};

[[nodiscard]] Audio& audio();

} // namespace engine
