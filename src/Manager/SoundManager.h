#pragma once

#include "engine/audio/Audio.h"
#include "src/Prelude.h"

#include <optional>
#include <string>

namespace brenvale {

/// Plays music and effects by sound id, under two switches that are kept in the settings. It remembers the music last
/// asked for, so that switching music on brings it back. An id is looked up whatever the switches say.
class SoundManager {
public:
    static constexpr std::string_view moduleName = "Manager.SoundManager";

    /// The effect that is no sound at all.
    static constexpr int silence = 0;

    SoundManager();

    /// Looped, and from its beginning even if it is playing already.
    void playMusicById(int id) { playMusicByPath(getPath(id)); }
    void playMusic(int id) { playMusicById(id); }
    void playMusicByPath(std::string path);
    void stopMusic();
    void resumeMusic();
    [[nodiscard]] bool isMusicPlaying() const { return musicId.has_value(); }

    void playEffectById(int id);
    void playEffect(int id) { playEffectById(id); }
    void playEffectByPath(std::string_view path);
    /// An effect always plays to its end.
    void stopEffect() {}

    void openMusic();
    void closeMusic();
    [[nodiscard]] bool isOpenMusic() const { return m_isMusic; }
    void openEffect();
    void closeEffect();
    [[nodiscard]] bool isOpenEffect() const { return m_isEffect; }

    /// Sounds leave the cache only all together.
    void uncache(std::string_view /*path*/) {}
    void uncacheAll();

    [[nodiscard]] static std::string getPath(int id);

private:
    void restartMusic();

    std::optional<std::string> m_backgroundMusicPath;
    bool m_isMusic;
    bool m_isEffect;
    std::optional<AudioId> musicId;
};

inline constexpr Global<SoundManager> soundManager{"SoundManager"};

} // namespace brenvale
