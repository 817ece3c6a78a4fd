#include "engine/audio/Audio.h"
#include "engine/core/MainQueue.h"
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Silence in MPEG-2.5 layer III frames of 72 bytes, each of which lasts 72 ms: about the longest sound that a file of
/// that size can hold.
std::string silentMp3(std::chrono::seconds length) {
    const std::string frame = std::string("\xFF\xE3\x18\xC0", 4) + std::string(68, '\0');
    std::string bytes;
    for (auto frames = length / 72ms; frames > 0; --frames)
        bytes += frame;
    return bytes;
}

/// The first frame of `silentMp3`, which tells as an info frame that the file holds `frames` frames.
std::string infoFrame(std::uint32_t frames) {
    std::string frame = silentMp3(1s).substr(0, 72);
    const auto add = [&](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte)
            frame[at + 3 - byte] = static_cast<char>(value >> 8 * byte);
    };
    frame.replace(13, 4, "Xing");
    add(17, 1), add(21, frames);
    return frame;
}

/// An ID3 tag that tells the sound's length.
std::string lengthTag(std::chrono::milliseconds length) {
    const std::string text = '\0' + std::to_string(length.count());
    std::string frame = "TLEN" + std::string(3, '\0') + static_cast<char>(text.size()) + std::string(2, '\0') + text;
    return "ID3\3" + std::string(5, '\0') + static_cast<char>(frame.size()) + frame;
}

/// The header of a WAV of 16-bit PCM or of what `tag` and `bits` tell, whose data chunk tells `dataBytes`; its
/// samples follow.
std::string waveHeader(std::uint32_t dataBytes, int rate = 44'100, int channels = 2, int bits = 16, int tag = 1) {
    std::string bytes;
    const auto add = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> 8 * byte);
    };
    const int block = channels * bits / 8;
    bytes += "RIFF", add(dataBytes + 36, 4), bytes += "WAVEfmt ", add(16, 4), add(tag, 2), add(channels, 2);
    add(rate, 4), add(rate * block, 4), add(block, 2), add(bits, 2), bytes += "data", add(dataBytes, 4);
    return bytes;
}

std::uint32_t crc(std::string_view bytes, std::uint32_t polynomial, int width) {
    const std::uint32_t top = 1U << (width - 1), mask = (1U << width) - 1;
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) {
        value ^= std::uint32_t{byte} << (width - 8);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & top ? value << 1 ^ polynomial : value << 1) & mask;
    }
    return value;
}

/// Stereo silence at 44.1 kHz in FLAC frames of 16,384 samples, some 18 bytes each, whose header tells that it lasts
/// `told`.
std::string silentFlac(std::chrono::seconds length, std::chrono::seconds told) {
    constexpr std::uint64_t rate = 44'100, block = 16'384;
    std::string bytes = "fLaC";
    const auto add = [&](std::uint64_t value, int size) {
        while (size-- > 0)
            bytes += static_cast<char>(value >> 8 * size);
    };
    // The last block of metadata, and the only one: the stream's block size, its frames' unknown sizes, its rate, two
    // channels, sixteen bits, its length in samples and an unknown checksum.
    add(0x80'00'00'22, 4), add(block, 2), add(block, 2), add(0, 3), add(0, 3);
    add(rate << 44 | 1ULL << 41 | 15ULL << 36 | static_cast<std::uint64_t>(told.count()) * rate, 8);
    bytes.append(16, '\0');
    for (std::uint64_t frame = 0; frame < static_cast<std::uint64_t>(length.count()) * rate / block; ++frame) {
        const auto start = bytes.size();
        // Its block size follows the frame's number, 44.1 kHz, two channels apart, sixteen bits.
        add(0xFF'F8'79'18, 4);
        if (frame < 0x80)
            add(frame, 1);
        else if (frame < 0x800)
            add((0xC0 | frame >> 6) << 8 | 0x80 | (frame & 0x3F), 2);
        else
            add((0xE0 | frame >> 12) << 16 | (0x80 | (frame >> 6 & 0x3F)) << 8 | 0x80 | (frame & 0x3F), 3);
        add(block - 1, 2);
        add(crc(std::string_view(bytes).substr(start), 0x07, 8), 1);
        // Each channel a constant zero.
        add(0, 6);
        add(crc(std::string_view(bytes).substr(start), 0x8005, 16), 2);
    }
    return bytes;
}

struct Sounds : EngineTest {
    void finishDecoding() {
        waitUntil([] { return !mainQueue().isBusy(); });
    }

    /// Makes the device write what it plays into the file that this answers.
    std::filesystem::path record() {
        auto output = dataDir / "output.raw";
        setVariable("SDL_AUDIODRIVER", "disk");
        setVariable("SDL_DISKAUDIOFILE", textOf(output));
        return output;
    }
};

TEST_F(Sounds, AnEffectEndsByItselfAndALoopWhenItIsStopped) {
    const auto loop = audio().play("sound/test.mp3", Playback::Looped);
    const auto effect = audio().play("sound/button.mp3");
    audio().setVolume(loop, 0.25f);
    finishDecoding();
    waitUntil([] { return audio().playing().size() == 1; }, 0s);
    audio().stop(effect);
    EXPECT_THAT(audio().playing(), ElementsAre(Field(&Audio::Playing::volume, 0.25f)));

    audio().stop(loop);
    audio().resume(loop);
    EXPECT_THAT(audio().playing(), IsEmpty());
}

TEST_F(Sounds, ALoopThatIsDroppedWhileItDecodesNeverStarts) {
    audio().stop(audio().play("sound/test.mp3", Playback::Looped));
    audio().play("sound/bg1.mp3", Playback::Looped);
    audio().uncacheAll();
    finishDecoding();
    EXPECT_THAT(audio().playing(), IsEmpty());
}

TEST_F(Sounds, ALoopThatStartsWhileAnotherStreamsIsDecodedAndTheNextOneStreamsAgain) {
    const auto playingIds = [] {
        std::vector<AudioId> ids;
        for (const auto& voice : audio().playing())
            ids.push_back(voice.id);
        return ids;
    };
    const auto streamed = audio().play("sound/test.mp3", Playback::Looped);
    const auto decoded = audio().play("sound/bg1.mp3", Playback::Looped);
    finishDecoding();
    EXPECT_THAT(playingIds(), ElementsAre(streamed, decoded));

    audio().stop(streamed);
    const auto next = audio().play("sound/test.mp3", Playback::Looped);
    finishDecoding();
    EXPECT_THAT(playingIds(), ElementsAre(decoded, next));
    audio().stop(decoded);
    EXPECT_THAT(playingIds(), ElementsAre(next));
}

TEST_F(Sounds, ReachTheDevice) {
    const auto output = record();
    audio().playSamples(std::vector<std::int16_t>(2000, 0x2121));
    waitUntil([] { return audio().playing().empty(); }, 0s);
    restart();
    EXPECT_EQ(std::ranges::count(readFile(output), '\x21'), 4000);
}

TEST_F(Sounds, ALoopedMp3JoinsWithoutAGap) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows SDL's recording device keeps its file to itself until it closes";
#endif
    // The fixture is a tenth of a second of a steady tone, in which no 50 frames in a row are quiet.
    constexpr int halfASecond = Audio::sampleRate;
    constexpr int gap = 100;
    const auto isQuiet = [](std::int16_t sample) { return std::abs(sample) < 4000; };
    useFixtures("audio");
    const auto output = record();
    audio().play("tone.mp3", Playback::Looped);

    std::vector<std::int16_t> heard;
    waitUntil([&] {
        const auto bytes = readFile(output);
        heard.resize(bytes.size() / 2);
        std::copy_n(bytes.data(), heard.size() * 2, reinterpret_cast<char*>(heard.data()));
        heard.erase(heard.begin(), std::ranges::find_if_not(heard, isQuiet));
        return heard.size() > halfASecond;
    });
    EXPECT_TRUE(std::ranges::search_n(heard, gap, true, {}, isQuiet).empty());
}

TEST_F(Sounds, TwoVoicesThatAskForATuneWhileItDecodesBothPlayIt) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows SDL's recording device keeps its file to itself until it closes";
#endif
    useFixtures("audio");
    const auto output = record();
    const auto first = audio().play("tone.mp3", Playback::Looped);
    audio().play("tone.mp3", Playback::Looped);
    audio().stop(first);
    finishDecoding();
    waitUntil([&] { return std::ranges::any_of(readFile(output), [](char byte) { return byte != 0; }); });
    EXPECT_THAT(audio().playing(), ElementsAre(Field(&Audio::Playing::path, "tone.mp3")));
}

TEST_F(Sounds, AnOverlongFileIsSilenceAndIsNotDecoded) {
    // A wave of silence, whose samples take no room on the disk.
    const auto header = [](std::uint32_t dataBytes) { return waveHeader(dataBytes); };
    constexpr std::uint32_t hours = 60 * 60 * 44'100 * 4;
    std::filesystem::resize_file(pathOf(writeFile("res/long.wav", header(hours))), hours + 44);
    for (const auto playback : {Playback::Once, Playback::Looped})
        EXPECT_EQ(audio().play("long.wav", playback), AudioId::None);
    EXPECT_EQ(timesPrinted("longer than"), 2);

    writeFile("res/short.wav", header(4 * 441) + std::string(4 * 441, '\0'));
    EXPECT_NE(audio().play("short.wav"), AudioId::None);
}

TEST_F(Sounds, WhatAFileDecodesToIsBoundedOnAWorkerAndTheBoundIsNamed) {
    // All of them within the bounds of their files, and each named as another format. The lengths that a refusal
    // names are the decoder's own reading of the content, whatever a header tells.
    constexpr std::uint32_t oneMiB = 1 << 20;
    const auto quietWave = [&](std::uint32_t told) {
        return waveHeader(told, 8000, 1, 8) + std::string(oneMiB - 44, '\x80');
    };
    writeFile("res/long.wav", silentMp3(1000s));
    writeFile("res/understated.wav", lengthTag(1s) + infoFrame(1) + silentMp3(1000s).substr(72));
    writeFile("res/within.wav", silentMp3(30s));
    writeFile("res/endless.mp3", quietWave(0xFFFF'FFFF));
    writeFile("res/unknown.mp3", quietWave(0));
    writeFile("res/overstated.mp3", quietWave(0x7FFF'FFFF));
    writeFile("res/long.mp3", silentFlac(90min, 90min));
    writeFile("res/unknown.wav", silentFlac(90min, 0s));
    writeFile("res/understated.mp3", silentFlac(90s, 1s));
    writeFile("res/vorbis.mp3", "OggS" + std::string(4000, '\0'));
    writeFile("res/adpcm.wav", waveHeader(1000, 8000, 1, 4, 2) + std::string(1000, '\0'));
    const struct {
        const char* file;
        Playback playback;
        const char* complaint;
    } cases[] = {
        {"long.wav", Playback::Once, "1000 s long, and an effect lasts at most 60 s"},
        {"long.wav", Playback::Looped, "1000 s long, and a tune beside another lasts at most 300 s"},
        {"understated.wav", Playback::Once, "1000 s long, and an effect lasts at most 60 s"},
        {"endless.mp3", Playback::Once, "131 s long, and an effect lasts at most 60 s"},
        {"unknown.mp3", Playback::Once, "131 s long, and an effect lasts at most 60 s"},
        {"overstated.mp3", Playback::Once, "131 s long, and an effect lasts at most 60 s"},
        {"long.mp3", Playback::Once, "neither an MP3 nor a WAV"},
        {"long.mp3", Playback::Looped, "neither an MP3 nor a WAV"},
        {"unknown.wav", Playback::Once, "neither an MP3 nor a WAV"},
        {"understated.mp3", Playback::Once, "neither an MP3 nor a WAV"},
        {"vorbis.mp3", Playback::Once, "neither an MP3 nor a WAV"},
        {"adpcm.wav", Playback::Once, "format 2 in 4 bits, which are not played"},
    };
    // A loop that starts beside it is decoded whole.
    const auto streamed = audio().play("sound/test.mp3", Playback::Looped);
    const auto effect = audio().play("within.wav");
    finishDecoding();
    for (const auto& [file, playback, complaint] : cases) {
        SCOPED_TRACE(file);
        const int before = timesPrinted(complaint);
        audio().play(file, playback);
        EXPECT_EQ(timesPrinted(complaint), before) << "it was decoded on the main thread";
        finishDecoding();
        EXPECT_EQ(timesPrinted(complaint), before + 1);
    }
    const auto ids = [] {
        std::vector<AudioId> ids;
        for (const auto& voice : audio().playing())
            ids.push_back(voice.id);
        return ids;
    };
    EXPECT_THAT(ids(), ElementsAre(streamed, effect));

    // What was refused is kept as that, and not decoded again.
    const int refused = timesPrinted(cases[0].complaint);
    audio().play("long.wav");
    EXPECT_EQ(timesPrinted(cases[0].complaint), refused + 1);
}

TEST_F(Sounds, AFileIsTheFormatThatItsContentTellsWhateverItsName) {
    // A tenth of a second each: a WAV of 24 bits at 8 kHz, one of floats, and an MP3.
    std::string floats(4 * 2 * 4410, '\0');
    writeFile("res/wave.mp3", waveHeader(3 * 800, 8000, 1, 24) + std::string(3 * 800, '\x10'));
    writeFile("res/floats.mp3", waveHeader(static_cast<std::uint32_t>(floats.size()), 44'100, 2, 32, 3) + floats);
    useFixtures("audio");
    writeFile("res/layer3.wav", readFile(dataDir / "res/tone.mp3"));
    writeFile("res/flac.mp3", silentFlac(1s, 1s));
    for (const auto* file : {"wave.mp3", "floats.mp3", "layer3.wav"}) {
        SCOPED_TRACE(file);
        EXPECT_NE(audio().play(file), AudioId::None);
        finishDecoding();
        EXPECT_EQ(audio().playing().size(), 1);
        audio().uncacheAll();
        // The stream is told the format too.
        audio().play(file, Playback::Looped);
        finishDecoding();
        EXPECT_EQ(audio().playing().size(), 1);
        audio().uncacheAll();
    }
    EXPECT_FALSE(printed("cannot play"));
    audio().play("flac.mp3", Playback::Looped);
    finishDecoding();
    EXPECT_TRUE(printed("flac.mp3"));
    EXPECT_THAT(audio().playing(), IsEmpty());
}

TEST_F(Sounds, ABadFileOrAMissingDeviceIsOnlySilence) {
    writeFile("res/noise.mp3", "not a sound");
    for (const auto* path : {"noise.mp3", "nothing.mp3"})
        for (const auto playback : {Playback::Once, Playback::Looped})
            audio().play(path, playback);
    finishDecoding();
    EXPECT_EQ(timesPrinted("cannot play"), 4);
    EXPECT_THAT(audio().playing(), IsEmpty());

    setVariable("SDL_AUDIODRIVER", "none-such");
    restart();
    EXPECT_EQ(audio().play("sound/button.mp3"), AudioId::None);
    EXPECT_TRUE(printed("no sound"));
}

} // namespace
} // namespace engine
