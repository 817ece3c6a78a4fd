#include "engine/audio/SoundDevice.h"
#include "engine/core/Handle.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

constexpr int stereo = 2;
constexpr int bufferFrames = 1024;

class Chunk : public SoundDevice::Sound {
public:
    explicit Chunk(Mix_Chunk* chunk) : chunk(chunk) {}

    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
};

std::unique_ptr<Chunk> soundOf(Mix_Chunk* chunk) {
    return chunk ? std::make_unique<Chunk>(chunk) : nullptr;
}

class Music : public SoundDevice::Sound {
public:
    explicit Music(Mix_Music* music) : music(music) {}

    Handle<Mix_Music, Mix_FreeMusic> music;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class Device : public SoundDevice {
public:
    explicit Device(int sampleRate)
        : _hasSystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0), _bytesPerSecond(sampleRate * stereo * sizeof(Sint16)) {
        // Loaded now, since the decoder must not be loaded by two threads at once.
        Mix_Init(MIX_INIT_MP3);
        _isOpen = _hasSystem && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
        if (!_isOpen)
            _fault = SDL_GetError();
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() override {
        if (_isOpen)
            Mix_CloseAudio();
        Mix_Quit();
        if (_hasSystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] std::string fault() const override { return _isOpen ? std::string() : _fault; }

    [[nodiscard]] Decoded decode(const char* path, double longestSeconds) override {
        const std::scoped_lock oneAtATime(_opening);
        auto decoded = decodeWhole(path, longestSeconds);
        // The decoders grow their buffers as they go, on whichever thread decodes. What they let go is given back to
        // the system, or a worker's share of the heap would keep it for as long as the game runs.
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        return decoded;
    }

    [[nodiscard]] std::unique_ptr<Sound> openStream(const char* path) override {
        const std::scoped_lock oneAtATime(_opening);
        Mix_Music* music = Mix_LoadMUS(path);
        return music ? std::make_unique<Music>(music) : nullptr;
    }

    [[nodiscard]] std::unique_ptr<Sound> wrap(std::span<const std::int16_t> samples) override {
        const auto bytes = static_cast<Uint32>(samples.size() / stereo * stereo * sizeof(std::int16_t));
        // The mixer only reads them.
        return soundOf(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())), bytes));
    }

    // The mixer's calls on channel -1 would reach every channel, so the stream's channel never comes near them.
    void play(int channel, const Sound& sound, bool looped, float volume) override {
        setVolume(channel, volume);
        if (channel == streamChannel) {
            Mix_PlayMusic(static_cast<const Music&>(sound).music.get(), looped ? -1 : 1);
            return;
        }
        Mix_AllocateChannels(std::max(Mix_AllocateChannels(-1), channel + 1));
        Mix_PlayChannel(channel, static_cast<const Chunk&>(sound).chunk.get(), looped ? -1 : 0);
    }

    void halt(int channel) override {
        if (channel == streamChannel)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(channel);
    }

    void resume(int channel) override {
        if (channel == streamChannel)
            Mix_ResumeMusic();
        else
            Mix_Resume(channel);
    }

    void setVolume(int channel, float volume) override {
        if (channel == streamChannel)
            Mix_VolumeMusic(mixerVolume(volume));
        else
            Mix_Volume(channel, mixerVolume(volume));
    }

    [[nodiscard]] bool isPlaying(int channel) const override {
        return (channel == streamChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
    }

private:
    [[nodiscard]] Decoded decodeWhole(const char* path, double longestSeconds) {
        // The mixer decodes a file whole, whatever its length, so what its header or its length tells is heard first.
        if (const Handle<Mix_Music, Mix_FreeMusic> music{Mix_LoadMUS(path)})
            if (const double told = Mix_MusicDuration(music.get()); told > longestSeconds)
                return {nullptr, told};
        // Opened here, since the mixer does not close a file that it fails to decode.
        const Handle<SDL_RWops, SDL_RWclose> source{SDL_RWFromFile(path, "rb")};
        auto chunk = soundOf(source ? Mix_LoadWAV_RW(source.get(), SDL_FALSE) : nullptr);
        // A header may tell less than the file holds, and what decodes to more is not kept.
        const double decoded = chunk ? static_cast<double>(chunk->chunk->alen) / _bytesPerSecond : 0;
        if (decoded > longestSeconds)
            return {nullptr, decoded};
        return {std::move(chunk), decoded};
    }

    /// The mixer's decoders fail now and then when two threads open files at once.
    std::mutex _opening;
    bool _hasSystem;
    /// Of what the device plays, in which the mixer keeps what it decodes.
    double _bytesPerSecond;
    bool _isOpen;
    std::string _fault;
};

} // namespace

extern "C" void openSoundDevice(int sampleRate, std::unique_ptr<SoundDevice>& device) {
    device = std::make_unique<Device>(sampleRate);
}

} // namespace engine
