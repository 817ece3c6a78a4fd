#include "engine/audio/mixer/Decoder.h"

#include "engine/core/Handle.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

namespace engine {
namespace {

constexpr int stereo = 2;
/// What each step of a decoding reads or decodes at most.
constexpr std::size_t chunkBytes = 16 << 10;
/// What a converter may give beyond what the file's length tells: it fills its last window.
constexpr double slackFrames = 4096;

std::uint32_t littleEndian(const unsigned char* bytes, int size) {
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        value = value << 8 | bytes[byte];
    return value;
}

/// A file of a size that is known at its opening.
struct Source {
    SDL_RWops* file;
    Sint64 size;
};

/// Fewer bytes than asked for only at the end of the file; a read that falls short of it is an error, -1.
std::int64_t readSome(Source& source, void* buffer, std::size_t bytes) {
    const Sint64 at = SDL_RWtell(source.file);
    if (at < 0)
        return -1;
    const std::size_t read = SDL_RWread(source.file, buffer, 1, bytes);
    if (read < bytes && at + static_cast<Sint64>(read) < source.size)
        return -1;
    return static_cast<std::int64_t>(read);
}

bool readExactly(Source& source, void* buffer, std::size_t bytes) {
    return readSome(source, buffer, bytes) == static_cast<std::int64_t>(bytes);
}

/// Converts what a decoder gives into what the device plays, into room that is made once and never grows: what would
/// pass it is refused.
class Output {
public:
    /// `told` is the file's length in its own frames, as the decoder's reading of it tells.
    Output(SDL_AudioFormat format, int channels, int fromRate, int rate, double told, double longestSeconds)
        : _stream(SDL_NewAudioStream(format, static_cast<Uint8>(channels), fromRate, AUDIO_S16SYS, stereo, rate)),
          _frameBytes(SDL_AUDIO_BITSIZE(format) / 8 * channels), _silence(format == AUDIO_U8 ? 0x80 : 0),
          _fromRate(fromRate), _rate(rate), _longestSeconds(longestSeconds) {
        const double frames = std::min(told * rate / fromRate + slackFrames, longestSeconds * rate);
        _room = static_cast<std::size_t>(std::ceil(frames)) * stereo;
        if (_stream)
            _samples.reserve(_room);
    }

    [[nodiscard]] bool isOpen() const { return _stream != nullptr; }

    /// False once what it converted would pass its room.
    [[nodiscard]] bool put(const void* data, std::size_t bytes) {
        _framesIn += bytes / static_cast<std::size_t>(_frameBytes);
        return SDL_AudioStreamPut(_stream.get(), data, static_cast<int>(bytes)) == 0 && take();
    }

    /// SDL's resampler keeps the last of what it was given to itself, even when flushed, so silence follows, and what
    /// it makes of that silence is left out.
    [[nodiscard]] DecodedSamples finish() {
        const auto length = std::min(
            _room, static_cast<std::size_t>(std::llround(static_cast<double>(_framesIn) * _rate / _fromRate)) * stereo);
        if (_fromRate != _rate) {
            const std::vector<Uint8> silence(resamplerFrames * static_cast<std::size_t>(_frameBytes), _silence);
            if (SDL_AudioStreamPut(_stream.get(), silence.data(), static_cast<int>(silence.size())) != 0)
                return refused();
        }
        if (SDL_AudioStreamFlush(_stream.get()) != 0 || !take(true, length))
            return refused();
        const double seconds = seconds_(_samples.size());
        return {std::move(_samples), seconds, {}};
    }

    /// What it had converted when it stopped.
    [[nodiscard]] DecodedSamples refused() const {
        const double seconds = seconds_(_converted);
        if (seconds > _longestSeconds)
            return {{}, seconds, {}};
        return {{}, seconds, _converted > _room ? "it decodes to more than its frames tell" : "it is broken"};
    }

private:
    /// What SDL's resampler keeps back at most, in the frames that it is given.
    static constexpr std::size_t resamplerFrames = 1024;

    /// Refuses what passes the room; at the end, what lies beyond the sound's length is the silence after it.
    bool take(bool atTheEnd = false, std::size_t length = 0) {
        while (const int available = SDL_AudioStreamAvailable(_stream.get())) {
            const auto at = _samples.size();
            _converted = at + static_cast<std::size_t>(available) / sizeof(std::int16_t);
            const auto until = atTheEnd ? std::min(_converted, length) : _converted;
            if (until > _room)
                return false;
            if (until <= at)
                return true;
            _samples.resize(until);
            const int got = SDL_AudioStreamGet(_stream.get(), _samples.data() + at,
                                               static_cast<int>((until - at) * sizeof(std::int16_t)));
            if (got <= 0)
                return false;
            _samples.resize(at + static_cast<std::size_t>(got) / sizeof(std::int16_t));
            _converted = _samples.size();
        }
        return true;
    }

    [[nodiscard]] double seconds_(std::size_t samples) const { return static_cast<double>(samples) / stereo / _rate; }

    Handle<SDL_AudioStream, SDL_FreeAudioStream> _stream;
    int _frameBytes;
    Uint8 _silence;
    int _fromRate;
    int _rate;
    double _longestSeconds;
    std::size_t _room = 0;
    std::size_t _framesIn = 0;
    std::size_t _converted = 0;
    std::vector<std::int16_t> _samples;
};

DecodedSamples broken(std::string why) {
    return {{}, 0, std::move(why)};
}

mpg123_ssize_t readMp3(void* source, void* buffer, std::size_t bytes) {
    return static_cast<mpg123_ssize_t>(readSome(*static_cast<Source*>(source), buffer, bytes));
}

off_t seekMp3(void* source, off_t offset, int whence) {
    const int from = whence == SEEK_SET ? RW_SEEK_SET : whence == SEEK_CUR ? RW_SEEK_CUR : RW_SEEK_END;
    return static_cast<off_t>(SDL_RWseek(static_cast<Source*>(source)->file, offset, from));
}

/// In whatever rate and channels the file has, as 16-bit samples; the length is mpg123's own count of the frames that
/// it finds, never what a tag or an info frame tells.
DecodedSamples decodeMp3(Source& source, int rate, double longestSeconds) {
    int error = MPG123_OK;
    const Handle<mpg123_handle, mpg123_delete> decoder{mpg123_new(nullptr, &error)};
    mpg123_handle* mp3 = decoder.get();
    if (!mp3)
        return broken(mpg123_plain_strerror(error));
    mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(mp3);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long each : std::span(rates, rateCount))
        mpg123_format(mp3, each, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long fromRate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_replace_reader_handle(mp3, readMp3, seekMp3, nullptr) != MPG123_OK ||
        mpg123_open_handle(mp3, &source) != MPG123_OK ||
        mpg123_getformat(mp3, &fromRate, &channels, &encoding) != MPG123_OK || mpg123_scan(mp3) != MPG123_OK)
        return broken(mpg123_strerror(mp3));
    const auto frames = static_cast<double>(mpg123_length(mp3));
    if (frames < 0)
        return broken(mpg123_strerror(mp3));
    if (frames / static_cast<double>(fromRate) > longestSeconds)
        return {{}, frames / static_cast<double>(fromRate), {}};

    Output output(AUDIO_S16SYS, channels, static_cast<int>(fromRate), rate, frames, longestSeconds);
    if (!output.isOpen())
        return broken(SDL_GetError());
    std::vector<unsigned char> chunk(chunkBytes);
    for (;;) {
        std::size_t decoded = 0;
        const int result = mpg123_read(mp3, chunk.data(), chunk.size(), &decoded);
        if (decoded > 0 && !output.put(chunk.data(), decoded))
            return output.refused();
        if (result == MPG123_DONE)
            return output.finish();
        if (result == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0;
            if (mpg123_getformat(mp3, &newRate, &newChannels, &encoding) != MPG123_OK || newRate != fromRate ||
                newChannels != channels)
                return broken("its rate or channels change on the way");
        } else if (result != MPG123_OK) {
            return broken(mpg123_strerror(mp3));
        }
    }
}

/// The format chunk of a WAV, as far as the samples need it.
struct WavFormat {
    int tag = 0;
    int channels = 0;
    int rate = 0;
    int blockBytes = 0;
    int bits = 0;
};

constexpr int pcm = 1, ieeeFloat = 3, extensible = 0xFFFE;

/// What SDL converts from, for a sample of those bits; 24 bits go to 32 first.
SDL_AudioFormat sampleFormatOf(const WavFormat& format) {
    if (format.tag == ieeeFloat)
        return format.bits == 32 ? AUDIO_F32LSB : 0;
    switch (format.bits) {
    case 8: return AUDIO_U8;
    case 16: return AUDIO_S16LSB;
    case 24:
    case 32: return AUDIO_S32LSB;
    default: return 0;
    }
}

/// Its samples, chunk by chunk, the data's length taken against what the file holds.
DecodedSamples decodeWavData(Source& source, const WavFormat& format, std::uint32_t toldBytes, int rate,
                             double longestSeconds) {
    const SDL_AudioFormat sampleFormat = sampleFormatOf(format);
    if ((format.tag != pcm && format.tag != ieeeFloat) || sampleFormat == 0)
        return broken("its samples are of format " + std::to_string(format.tag) + " in " + std::to_string(format.bits) +
                      " bits, which are not played");
    if (format.rate <= 0 || format.channels <= 0 || format.channels > 8 ||
        format.blockBytes != format.channels * format.bits / 8)
        return broken("its format chunk does not hold together");
    // A length of 0 or of all ones is that of a file that was written as it grew: its data runs to the end.
    const Sint64 start = SDL_RWtell(source.file);
    Sint64 bytes = source.size - start;
    if (toldBytes != 0 && toldBytes != std::numeric_limits<std::uint32_t>::max())
        bytes = std::min<Sint64>(bytes, toldBytes);
    const auto frames = static_cast<double>(bytes / format.blockBytes);
    if (frames / format.rate > longestSeconds)
        return {{}, frames / format.rate, {}};

    Output output(sampleFormat, format.channels, format.rate, rate, frames, longestSeconds);
    if (!output.isOpen())
        return broken(SDL_GetError());
    const std::size_t framesAtOnce = chunkBytes / static_cast<std::size_t>(format.blockBytes) + 1;
    std::vector<unsigned char> chunk(framesAtOnce * static_cast<std::size_t>(format.blockBytes));
    std::vector<std::int32_t> widened;
    for (auto left = static_cast<std::size_t>(frames); left > 0;) {
        const std::size_t now = std::min(left, framesAtOnce);
        const std::size_t nowBytes = now * static_cast<std::size_t>(format.blockBytes);
        if (!readExactly(source, chunk.data(), nowBytes))
            return broken("it is shorter than it tells");
        left -= now;
        if (format.bits != 24) {
            if (!output.put(chunk.data(), nowBytes))
                return output.refused();
            continue;
        }
        widened.resize(nowBytes / 3);
        for (std::size_t sample = 0; sample < widened.size(); ++sample)
            widened[sample] = static_cast<std::int32_t>(littleEndian(&chunk[sample * 3], 3) << 8);
        if (!output.put(widened.data(), widened.size() * sizeof(std::int32_t)))
            return output.refused();
    }
    return output.finish();
}

DecodedSamples decodeWav(Source& source, int rate, double longestSeconds) {
    std::array<unsigned char, 12> riff{};
    if (!readExactly(source, riff.data(), riff.size()))
        return broken("it is shorter than it tells");
    std::optional<WavFormat> format;
    for (;;) {
        std::array<unsigned char, 8> header{};
        if (!readExactly(source, header.data(), header.size()))
            return broken("it has no data");
        const std::string_view id(reinterpret_cast<const char*>(header.data()), 4);
        const std::uint32_t size = littleEndian(&header[4], 4);
        if (id == "data" && format)
            return decodeWavData(source, *format, size, rate, longestSeconds);
        const Sint64 start = SDL_RWtell(source.file);
        if (id == "fmt ") {
            std::array<unsigned char, 40> fields{};
            if (size < 16 || !readExactly(source, fields.data(), std::min<std::size_t>(size, fields.size())))
                return broken("its format chunk is short");
            format = WavFormat{
                static_cast<int>(littleEndian(&fields[0], 2)), static_cast<int>(littleEndian(&fields[2], 2)),
                static_cast<int>(std::min<std::uint32_t>(littleEndian(&fields[4], 4), 1 << 30)),
                static_cast<int>(littleEndian(&fields[12], 2)), static_cast<int>(littleEndian(&fields[14], 2))};
            if (format->tag == extensible)
                format->tag = size >= 40 ? static_cast<int>(littleEndian(&fields[24], 2)) : 0;
        }
        // Chunks lie on even offsets.
        const Sint64 next = start + size + (size & 1);
        if (next > source.size || SDL_RWseek(source.file, next, RW_SEEK_SET) != next)
            return broken("it has no data");
    }
}

} // namespace

SoundFormat soundFormatOf(SDL_RWops* file) {
    std::array<unsigned char, 12> head{};
    const std::size_t read = SDL_RWread(file, head.data(), 1, head.size());
    SDL_RWseek(file, 0, RW_SEEK_SET);
    if (read >= 3 && std::memcmp(head.data(), "ID3", 3) == 0)
        return SoundFormat::Mp3;
    if (read == head.size() && std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(&head[8], "WAVE", 4) == 0)
        return SoundFormat::Wav;
    // An MPEG audio frame's header: its sync, a version and a layer, a bitrate and a rate that exist.
    if (read >= 4 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 && (head[1] >> 3 & 3) != 1 &&
        (head[1] >> 1 & 3) != 0 && (head[2] >> 4) != 15 && (head[2] >> 2 & 3) != 3)
        return SoundFormat::Mp3;
    return SoundFormat::Unknown;
}

DecodedSamples decodeSamples(SDL_RWops* file, int rate, double longestSeconds) {
    Source source{file, SDL_RWsize(file)};
    if (source.size < 0)
        return broken(SDL_GetError());
    switch (soundFormatOf(file)) {
    case SoundFormat::Mp3: return decodeMp3(source, rate, longestSeconds);
    case SoundFormat::Wav: return decodeWav(source, rate, longestSeconds);
    case SoundFormat::Unknown: break;
    }
    return broken("it is neither an MP3 nor a WAV");
}

} // namespace engine
