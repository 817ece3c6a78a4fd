#include "engine/audio/Audio.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/core/MainQueue.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr int stereo = 2;
constexpr int bufferFrames = 1024;

class Device {
public:
    Device() : _hasSystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Loaded now, since the decoder must not be loaded by two threads at once.
        Mix_Init(MIX_INIT_MP3);
        _isOpen =
            _hasSystem && Mix_OpenAudioDevice(Audio::sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
        if (!_isOpen)
            print(fmt::format("no sound: {}", SDL_GetError()));
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (_isOpen)
            Mix_CloseAudio();
        Mix_Quit();
        if (_hasSystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] bool isOpen() const { return _isOpen; }

private:
    bool _hasSystem;
    bool _isOpen;
};

struct Sound {
    /// What the chunk plays, where it does not own its samples.
    std::vector<std::int16_t> samples;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
};

using Stream = Handle<Mix_Music, Mix_FreeMusic>;

/// On any thread. What cannot be decoded has no chunk.
std::shared_ptr<Sound> decode(const std::string& file) {
    auto sound = std::make_shared<Sound>();
    // Opened here, since the mixer does not close a file that it fails to decode.
    if (const Handle<SDL_RWops, SDL_RWclose> source{SDL_RWFromFile(file.c_str(), "rb")})
        sound->chunk.reset(Mix_LoadWAV_RW(source.get(), SDL_FALSE));
    return sound;
}

} // namespace

class Audio::Mixer {
public:
    struct Voice : Playing {
        /// Null while it is being decoded.
        std::shared_ptr<Sound> sound;
        std::optional<int> channel;
        /// It plays the mixer's one stream of music, which is being opened until it has a channel.
        bool streams = false;
    };

    [[nodiscard]] bool isAudible() const { return _device.isOpen(); }

    AudioId add(std::string_view path, Playback playback) {
        forgetEnded();
        return voices.emplace_back(Playing{AudioId(++_lastId), std::string(path), playback}).id;
    }

    [[nodiscard]] Voice* find(AudioId id) {
        const auto voice = std::ranges::find(voices, id, &Voice::id);
        return voice == voices.end() ? nullptr : &*voice;
    }

    void start(AudioId id, std::shared_ptr<Sound> sound) {
        forgetEnded();
        Voice* voice = find(id);
        if (!voice)
            return;
        if (!sound->chunk) {
            print("cannot play", voice->path);
            return stop(id);
        }
        int channel = 0;
        while (std::ranges::count(voices, channel, &Voice::channel) > 0)
            ++channel;
        Mix_AllocateChannels(std::max(Mix_AllocateChannels(-1), channel + 1));
        voice->channel = channel;
        voice->sound = std::move(sound);
        setVolume(*voice, voice->volume);
        Mix_PlayChannel(channel, voice->sound->chunk.get(), voice->playback == Playback::Looped ? -1 : 0);
    }

    void startEffect(AudioId id, const std::string& file) {
        auto& sound = _effects[file];
        if (!sound)
            sound = decode(file);
        start(id, sound);
    }

    /// A loop plays the mixer's stream of music when no other loop does: the stream reads and decodes its file as it
    /// plays, so that a tune of half a minute never lies in memory whole.
    void startLoop(AudioId id, const std::string& file) {
        if (std::ranges::none_of(voices, &Voice::streams))
            return startStream(id, file);
        decodeLoop(id, file);
    }

    void startStream(AudioId id, const std::string& file) {
        find(id)->streams = true;
        mainQueue().inBackground(*_cacheLifetime, [this, id, file]() -> MainQueue::Completion {
            return [this, id, stream = std::make_shared<Stream>(Mix_LoadMUS(file.c_str()))] {
                forgetEnded();
                Voice* voice = find(id);
                if (!voice)
                    return;
                if (!*stream) {
                    print("cannot play", voice->path);
                    return stop(id);
                }
                _stream = std::move(*stream);
                voice->channel = streamChannel;
                setVolume(*voice, voice->volume);
                Mix_PlayMusic(_stream.get(), -1);
            };
        });
    }

    /// Another loop at the same time is decoded whole. A tune that is being decoded already is not decoded a second
    /// time: the later voice waits for the same one. Only the latest tune is kept for a voice that asks for it again,
    /// so the one before goes first, unless a voice still plays it.
    void decodeLoop(AudioId id, const std::string& file) {
        if (file == _latestLoopFile)
            return start(id, _latestLoop);
        _latestLoopFile.clear();
        _latestLoop.reset();
        auto& waiting = _loopsBeingDecoded[file];
        waiting.push_back(id);
        if (waiting.size() > 1)
            return;
        mainQueue().inBackground(*_cacheLifetime, [this, file]() -> MainQueue::Completion {
            return [this, file = file, sound = decode(file)]() mutable {
                const auto waiting = _loopsBeingDecoded.extract(file);
                _latestLoopFile = std::move(file);
                _latestLoop = sound;
                if (waiting)
                    for (const AudioId id : waiting.mapped())
                        start(id, sound);
            };
        });
    }

    void stop(AudioId id) {
        if (const Voice* voice = find(id); voice && voice->streams) {
            Mix_HaltMusic();
            _stream.reset();
        } else if (voice && voice->channel) {
            Mix_HaltChannel(*voice->channel);
        }
        std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
    }

    static void resume(const Voice& voice) {
        if (voice.streams && voice.channel)
            Mix_ResumeMusic();
        else if (voice.channel)
            Mix_Resume(*voice.channel);
    }

    static void setVolume(Voice& voice, float volume) {
        voice.volume = std::clamp(volume, 0.0f, 1.0f);
        const int mixerVolume = static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME));
        if (voice.streams && voice.channel)
            Mix_VolumeMusic(mixerVolume);
        else if (voice.channel)
            Mix_Volume(*voice.channel, mixerVolume);
    }

    void forgetEnded() {
        std::erase_if(voices, [](const Voice& voice) {
            return voice.channel && !(voice.streams ? Mix_PlayingMusic() : Mix_Playing(*voice.channel));
        });
    }

    void clear() {
        while (!voices.empty())
            stop(voices.back().id);
        _stream.reset();
        _cacheLifetime.emplace();
        _effects.clear();
        _latestLoopFile.clear();
        _latestLoop.reset();
        _loopsBeingDecoded.clear();
    }

private:
    /// What a streaming voice has for a channel once it plays; the mixer's channels are numbered from 0.
    static constexpr int streamChannel = -1;

    Device _device;
    int _lastId = 0;
    std::map<std::string, std::shared_ptr<Sound>> _effects;
    std::string _latestLoopFile;
    std::shared_ptr<Sound> _latestLoop;
    std::map<std::string, std::vector<AudioId>> _loopsBeingDecoded;
    std::optional<Lifetime> _cacheLifetime{std::in_place};
    /// Declared after the device, so that it goes before the device closes.
    Stream _stream;

public:
    std::vector<Voice> voices;
};

Audio::Audio(std::function<void(std::string_view)> observer) : _observer(std::move(observer)) {}

Audio::~Audio() {
    uncacheAll();
}

Audio::Mixer& Audio::mixer() {
    if (!_mixer)
        _mixer = std::make_unique<Mixer>();
    return *_mixer;
}

AudioId Audio::play(std::string_view path, Playback playback) {
    if (_observer)
        _observer(path);
    const auto file = files().fullPath(path);
    if (!file)
        print("cannot play", path);
    if (!file || !mixer().isAudible())
        return AudioId::None;

    const auto id = mixer().add(path, playback);
    if (playback == Playback::Looped)
        mixer().startLoop(id, *file);
    else
        mixer().startEffect(id, *file);
    return id;
}

AudioId Audio::playSamples(std::vector<std::int16_t> samples) {
    if (samples.empty() || !mixer().isAudible())
        return AudioId::None;
    auto sound = std::make_shared<Sound>(std::move(samples));
    const auto bytes = static_cast<Uint32>(sound->samples.size() / stereo * stereo * sizeof(std::int16_t));
    sound->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()), bytes));

    const auto id = mixer().add({}, Playback::Once);
    mixer().start(id, std::move(sound));
    return id;
}

void Audio::stop(AudioId id) {
    if (_mixer)
        _mixer->stop(id);
}

void Audio::resume(AudioId id) {
    if (const auto* voice = mixer().find(id))
        Mixer::resume(*voice);
}

void Audio::setVolume(AudioId id, float volume) {
    if (auto* voice = mixer().find(id))
        Mixer::setVolume(*voice, volume);
}

void Audio::uncacheAll() {
    if (_mixer)
        _mixer->clear();
}

std::vector<Audio::Playing> Audio::playing() {
    mixer().forgetEnded();
    return {mixer().voices.begin(), mixer().voices.end()};
}

} // namespace engine
