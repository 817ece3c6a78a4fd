#include "engine/audio/SoundDevice.h"
#include "engine/audio/mixer/Decoder.h"
#include "engine/core/Handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>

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

/// The samples are its own where it was decoded here, and go after the mixer's chunk that plays them.
class Chunk : public SoundDevice::Sound {
public:
    explicit Chunk(Mix_Chunk* chunk) : chunk(chunk) {}
    explicit Chunk(std::vector<std::int16_t> samples) : samples(std::move(samples)) {}

    std::vector<std::int16_t> samples;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
};

std::unique_ptr<Chunk> chunkOf(Mix_Chunk* chunk) {
    return chunk ? std::make_unique<Chunk>(chunk) : nullptr;
}

/// The stream reads its file as it plays, so the file goes after it.
class Music : public SoundDevice::Sound {
public:
    Handle<SDL_RWops, SDL_RWclose> file;
    Handle<Mix_Music, Mix_FreeMusic> music;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class Device : public SoundDevice {
public:
    explicit Device(int sampleRate) : _hasSystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0), _rate(sampleRate) {
        // Loaded now, since the decoders must not be loaded by two threads at once.
        Mix_Init(MIX_INIT_MP3);
        mpg123_init();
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

    /// The mixer is told the format that the file's content tells, so that it never goes by the name.
    [[nodiscard]] std::unique_ptr<Sound> openStream(const char* path) override {
        const std::scoped_lock oneAtATime(_opening);
        auto stream = std::make_unique<Music>();
        stream->file.reset(SDL_RWFromFile(path, "rb"));
        if (!stream->file)
            return nullptr;
        const auto format = soundFormatOf(stream->file.get());
        if (format == SoundFormat::Unknown)
            return nullptr;
        stream->music.reset(
            Mix_LoadMUSType_RW(stream->file.get(), format == SoundFormat::Mp3 ? MUS_MP3 : MUS_WAV, SDL_FALSE));
        return stream->music ? std::move(stream) : nullptr;
    }

    [[nodiscard]] std::unique_ptr<Sound> wrap(std::span<const std::int16_t> samples) override {
        const auto bytes = static_cast<Uint32>(samples.size() / stereo * stereo * sizeof(std::int16_t));
        // The mixer only reads them.
        return chunkOf(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())), bytes));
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
    [[nodiscard]] Decoded decodeWhole(const char* path, double longestSeconds) const {
        const Handle<SDL_RWops, SDL_RWclose> file{SDL_RWFromFile(path, "rb")};
        if (!file)
            return {nullptr, 0, SDL_GetError()};
        auto [samples, seconds, fault] = decodeSamples(file.get(), _rate, longestSeconds);
        if (samples.empty())
            return {nullptr, seconds, std::move(fault)};
        auto sound = std::make_unique<Chunk>(std::move(samples));
        // The mixer only reads them.
        sound->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                             static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t))));
        if (!sound->chunk)
            return {nullptr, seconds, SDL_GetError()};
        return {std::move(sound), seconds, {}};
    }

    /// The mixer's decoders fail now and then when two threads open files at once.
    std::mutex _opening;
    bool _hasSystem;
    /// Of what the device plays.
    int _rate;
    bool _isOpen;
    std::string _fault;
};

} // namespace

extern "C" void openSoundDevice(int sampleRate, std::unique_ptr<SoundDevice>& device) {
    device = std::make_unique<Device>(sampleRate);
}

} // namespace engine
