#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/MainQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Library.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace engine {
namespace {

/// The files of an effect and of a tune: some twenty and thirteen times the largest of each that the game ships.
constexpr std::uintmax_t largestEffect = 1 << 20;
constexpr std::uintmax_t largestTune = 8 << 20;

/// What an effect, and a tune that plays beside another, decode to whole: some eighteen and nine times the longest of
/// each that the game ships (3.3 s and 34 s). So a kept effect takes at most 10 MiB, and such a tune 51 MiB.
constexpr double longestEffectSeconds = 60;
constexpr double longestDecodedTuneSeconds = 300;

struct Sound {
    /// What the device plays, where it does not own its samples.
    std::vector<std::int16_t> samples;
    /// Null for what cannot be played.
    std::unique_ptr<SoundDevice::Sound> played;
    /// Why it cannot be played, where something tells.
    std::string fault;
};

/// Null without the mixing library.
std::unique_ptr<SoundDevice> openDevice() {
    std::unique_ptr<SoundDevice> device;
    if (const auto open = libraryFunction<OpenSoundDevice>("audio", "openSoundDevice"))
        open(Audio::sampleRate, device);
    const auto fault = device ? device->fault() : "the mixing library is missing";
    if (!fault.empty()) {
        warn(fmt::format("no sound: {}", fault));
        device.reset();
    }
    return device;
}

} // namespace

class Audio::Mixer {
public:
    struct Voice : Playing {
        /// Null while it is being decoded.
        std::shared_ptr<Sound> sound;
        std::optional<int> channel;
        /// It plays the device's one stream, which is being opened until it has a channel.
        bool streams = false;
    };

    [[nodiscard]] bool isAudible() const { return _device != nullptr; }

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
        if (!sound->played) {
            if (sound->fault.empty())
                warn("cannot play", voice->path);
            else
                warn("cannot play", voice->path, sound->fault);
            return stop(id);
        }
        int channel = 0;
        while (std::ranges::count(voices, channel, &Voice::channel) > 0)
            ++channel;
        voice->channel = channel;
        voice->sound = std::move(sound);
        _device->play(channel, *voice->sound->played, voice->playback == Playback::Looped, voice->volume);
    }

    [[nodiscard]] std::unique_ptr<SoundDevice::Sound> wrap(std::span<const std::int16_t> samples) {
        return _device->wrap(samples);
    }

    /// An effect is decoded on a worker, so that no frame waits for it, and plays when it is ready. It is kept, also
    /// when it cannot be played; its place is made now, so that the frame in which it is ready allocates nothing.
    void startEffect(AudioId id, const std::string& file) {
        if (const auto& kept = _effects[file])
            return start(id, kept);
        decodeWhole(id, file, Playback::Once);
    }

    /// A loop plays the device's stream when no other loop does: the stream reads and decodes its file as it plays, so
    /// that a tune of half a minute never lies in memory whole.
    void startLoop(AudioId id, const std::string& file) {
        if (std::ranges::none_of(voices, &Voice::streams))
            return startStream(id, file);
        decodeLoop(id, file);
    }

    void startStream(AudioId id, const std::string& file) {
        find(id)->streams = true;
        mainQueue().inBackground(*_cacheLifetime, [this, id, file]() -> MainQueue::Completion {
            return [this, id, stream = std::shared_ptr(_device->openStream(file.c_str()))]() mutable {
                forgetEnded();
                Voice* voice = find(id);
                if (!voice)
                    return;
                if (!stream) {
                    warn("cannot play", voice->path);
                    return stop(id);
                }
                _stream = std::move(stream);
                voice->channel = SoundDevice::streamChannel;
                _device->play(SoundDevice::streamChannel, *_stream, true, voice->volume);
            };
        });
    }

    /// Another loop at the same time is decoded whole. Only the latest tune is kept for a voice that asks for it again,
    /// so the one before goes first, unless a voice still plays it.
    void decodeLoop(AudioId id, const std::string& file) {
        if (file == _latestLoopFile)
            return start(id, _latestLoop);
        _latestLoopFile.clear();
        _latestLoop.reset();
        decodeWhole(id, file, Playback::Looped);
    }

    /// On a worker. A file that is being decoded already is not decoded a second time: the later voice waits for the
    /// same one.
    void decodeWhole(AudioId id, const std::string& file, Playback playback) {
        const std::pair key(file, playback);
        auto& waiting = _beingDecoded[key];
        waiting.push_back(id);
        if (waiting.size() > 1)
            return;
        mainQueue().inBackground(*_cacheLifetime, [this, key]() -> MainQueue::Completion {
            return [this, key, sound = decode(key.first, key.second)] {
                const auto waiting = _beingDecoded.extract(key);
                if (key.second == Playback::Looped) {
                    _latestLoopFile = key.first;
                    _latestLoop = sound;
                } else {
                    _effects[key.first] = sound;
                }
                if (waiting)
                    for (const AudioId id : waiting.mapped())
                        start(id, sound);
            };
        });
    }

    void stop(AudioId id) {
        const Voice* voice = find(id);
        if (voice && voice->channel)
            _device->halt(*voice->channel);
        if (voice && voice->streams)
            _stream.reset();
        std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
    }

    void setVolume(Voice& voice, float volume) {
        voice.volume = std::clamp(volume, 0.0f, 1.0f);
        if (voice.channel)
            _device->setVolume(*voice.channel, voice.volume);
    }

    void resume(const Voice& voice) {
        if (voice.channel)
            _device->resume(*voice.channel);
    }

    void forgetEnded() {
        std::erase_if(voices,
                      [this](const Voice& voice) { return voice.channel && !_device->isPlaying(*voice.channel); });
    }

    void clear() {
        while (!voices.empty())
            stop(voices.back().id);
        _stream.reset();
        _cacheLifetime.emplace();
        _effects.clear();
        _latestLoopFile.clear();
        _latestLoop.reset();
        _beingDecoded.clear();
    }

private:
    /// On any thread. What cannot be decoded, or is longer than it may be, is not played.
    [[nodiscard]] std::shared_ptr<Sound> decode(const std::string& file, Playback playback) const {
        const bool isTune = playback == Playback::Looped;
        const double longest = isTune ? longestDecodedTuneSeconds : longestEffectSeconds;
        auto [played, seconds, fault] = _device->decode(file.c_str(), longest);
        auto sound = std::make_shared<Sound>(std::vector<std::int16_t>(), std::move(played), std::move(fault));
        if (!sound->played && seconds > longest)
            sound->fault = fmt::format("{:.0f} s long, and {} lasts at most {:.0f} s", seconds,
                                       isTune ? "a tune beside another" : "an effect", longest);
        return sound;
    }

    std::unique_ptr<SoundDevice> _device = openDevice();
    /// What the streaming voice plays; it goes before the device closes.
    std::shared_ptr<SoundDevice::Sound> _stream;
    int _lastId = 0;
    std::map<std::string, std::shared_ptr<Sound>> _effects;
    std::string _latestLoopFile;
    std::shared_ptr<Sound> _latestLoop;
    /// The voices that wait for a file to be decoded, by the file and how it plays.
    std::map<std::pair<std::string, Playback>, std::vector<AudioId>> _beingDecoded;
    std::optional<Lifetime> _cacheLifetime{std::in_place};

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
        warn("cannot play", path);
    if (!file || !mixer().isAudible())
        return AudioId::None;
    std::error_code error;
    const auto largest = playback == Playback::Looped ? largestTune : largestEffect;
    if (const auto size = std::filesystem::file_size(pathOf(*file), error); error || size > largest) {
        print("cannot play", path, fmt::format("longer than {} bytes", largest));
        return AudioId::None;
    }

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
    sound->played = mixer().wrap(sound->samples);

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
        mixer().resume(*voice);
}

void Audio::setVolume(AudioId id, float volume) {
    if (auto* voice = mixer().find(id))
        mixer().setVolume(*voice, volume);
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
