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
