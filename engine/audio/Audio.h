#pragma once

#include <string_view>

namespace engine {

/// One playing of a sound. An id that has ended is harmless.
enum class AudioId : int { None = 0 };

enum class Playback { Once, Looped };

/// Plays sound files, each decoded at its first use. Without a sound device everything works, silently.
class Audio {
public:
    /// A file that cannot be played is told on the console and answers None.
    AudioId play(std::string_view path, Playback playback = Playback::Once);
    void stop(AudioId id);
    void resume(AudioId id);
    /// 0 to 1.
    void setVolume(AudioId id, float volume);
    /// Stops every sound and drops what was decoded.
    void uncacheAll();
};

[[nodiscard]] Audio& audio();

} // namespace engine
