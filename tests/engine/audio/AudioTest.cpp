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
    const auto header = [](std::uint32_t dataBytes) {
        std::string bytes;
        const auto add = [&](std::uint32_t value, int size) {
            for (int byte = 0; byte < size; ++byte)
                bytes += static_cast<char>(value >> 8 * byte);
        };
        bytes += "RIFF", add(dataBytes + 36, 4), bytes += "WAVEfmt ", add(16, 4), add(1, 2), add(2, 2);
        add(44'100, 4), add(44'100 * 4, 4), add(4, 2), add(16, 2), bytes += "data", add(dataBytes, 4);
        return bytes;
    };
    constexpr std::uint32_t hours = 60 * 60 * 44'100 * 4;
    std::filesystem::resize_file(pathOf(writeFile("res/long.wav", header(hours))), hours + 44);
    for (const auto playback : {Playback::Once, Playback::Looped})
        EXPECT_EQ(audio().play("long.wav", playback), AudioId::None);
    EXPECT_EQ(timesPrinted("longer than"), 2);

    writeFile("res/short.wav", header(4 * 441) + std::string(4 * 441, '\0'));
    EXPECT_NE(audio().play("short.wav"), AudioId::None);
}

TEST_F(Sounds, WhatAFileDecodesToIsBoundedOnAWorkerAndTheBoundIsNamed) {
    // All of them within the bounds of their files.
    writeFile("res/long.mp3", silentMp3(1000s));
    writeFile("res/within.mp3", silentMp3(30s));
    writeFile("res/long.flac", silentFlac(90min, 90min));
    writeFile("res/understated.flac", silentFlac(90s, 1s));
    const struct {
        const char* file;
        Playback playback;
        const char* complaint;
    } cases[] = {
        {"long.mp3", Playback::Once, "an effect lasts at most 60 s"},
        {"long.mp3", Playback::Looped, "a tune beside another lasts at most 300 s"},
#ifndef _WIN32
        // The Windows build plays no FLAC.
        {"long.flac", Playback::Once, "5400 s long, and an effect lasts at most 60 s"},
        {"long.flac", Playback::Looped, "5400 s long, and a tune beside another lasts at most 300 s"},
        {"understated.flac", Playback::Once, "90 s long, and an effect lasts at most 60 s"},
#endif
    };
    // A loop that starts beside it is decoded whole.
    const auto streamed = audio().play("sound/test.mp3", Playback::Looped);
    const auto effect = audio().play("within.mp3");
    finishDecoding();
    for (const auto& [file, playback, complaint] : cases) {
        SCOPED_TRACE(file);
        audio().play(file, playback);
        EXPECT_FALSE(printed(complaint)) << "it was decoded on the main thread";
        finishDecoding();
        EXPECT_EQ(timesPrinted(complaint), 1);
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
    audio().play("long.mp3");
    EXPECT_EQ(timesPrinted(cases[0].complaint), refused + 1);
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
