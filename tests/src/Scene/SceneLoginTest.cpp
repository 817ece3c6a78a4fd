/*
 * Follows the login scene's opening video and the music that gives way to it. The fixture's
 * openLogin starts the game anew, while openScene alone stays within the same run, and the tests
 * use that difference to tell a first visit from a later one. Further tests replace the video's
 * file, take away its library, and tap beside the buttons to change how the skeleton figure is
 * displayed.
 */
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/video/VideoPlayer.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/UserDefault.h"
#include "tests/support/GameTest.h"
#include "tests/support/game/Player.h"

#include <numeric>

namespace brenvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginScene : public GameTest {
protected:
    void openLogin() {
        startGame();
        openScene("SceneLogin");
    }

    [[nodiscard]] static bool showsVideo() { return !allOf<VideoPlayer>(*scene()).empty(); }
    /// The video's sound comes from no file of its own.
    [[nodiscard]] static bool videoSounds() {
        return std::ranges::count(audio().playing(), "", &Audio::Playing::path) > 0;
    }
    // Reads the stored setting, not the sound manager, so it shows what a later run would find.
    [[nodiscard]] static bool storedMusicSwitch() { return store().getBool(setting::soundMusic, true); }
    void waitForTheVideosEnd() { waitUntil(std::not_fn(showsVideo), 20s); }
};

TEST_F(LoginScene, TheVideoTakesTheMusicsPlaceOnceARunAndAgainAfterARepair) {
    openLogin();
    waitUntil(videoSounds, 1s);
    EXPECT_THAT(music(), IsEmpty());
    play(1s);
    const auto early = draw().pixels;
    play(3s);
    const auto late = draw().pixels;
    // Counts the pixels that differ between pictures taken three seconds apart. More than a tenth
    // must have changed, which shows that the video moves.
    EXPECT_GT(std::inner_product(early.begin(), early.end(), late.begin(), 0u, std::plus(), std::not_equal_to()),
              early.size() / 10);

    waitForTheVideosEnd();
    EXPECT_FALSE(videoSounds());
    EXPECT_THAT(music(), ElementsAre(SoundManager::getPath(10002)));

    tapText("进入游戏");
    waitForScene("SceneMain");
    openScene("SceneLogin");
    EXPECT_FALSE(showsVideo());

    // The repair makes the video due again, although the run is still the same.
    tapText("修复游戏");
    waitForScene("SceneBattle");
    openScene("SceneLogin");
    EXPECT_TRUE(showsVideo());
}

TEST_F(LoginScene, MusicThatWasOffStaysOffAfterTheVideo) {
    startGame();
    soundManager->closeMusic();
    openScene("SceneLogin");
    waitForTheVideosEnd();
    EXPECT_THAT(music(), IsEmpty());
    EXPECT_FALSE(storedMusicSwitch());
}

TEST_F(LoginScene, LeavingOrClosingDuringTheVideoKeepsTheMusicOn) {
    openLogin();
    waitUntil(videoSounds, 1s);
    // Starts the game again in the middle of the video, as if it had been closed. The silence
    // during the video must not have been stored as the player's choice.
    openLogin();
    EXPECT_TRUE(storedMusicSwitch());

    waitUntil(videoSounds, 1s);
    tapText("进入游戏");
    waitForScene("SceneMain");
    EXPECT_FALSE(videoSounds());
    EXPECT_THAT(music(), ElementsAre(SoundManager::getPath(10004)));
}

TEST_F(LoginScene, AVideoThatCannotBePlayedCountsAsFinished) {
    const auto whole = readFile(setup.packageRoot / "res/mp4/cg.mp4");
    // An empty file, one that holds no video, and the first quarter of the real one, which breaks
    // off partway.
    for (const auto& bytes : {std::string(), std::string("no video"), whole.substr(0, whole.size() / 4)}) {
        writeFile("res/mp4/cg.mp4", bytes);
        openLogin();
        waitUntil(std::not_fn(showsVideo), 4s);
        EXPECT_THAT(music(), ElementsAre(SoundManager::getPath(10002)));
    }
}

TEST_F(LoginScene, WithoutTheVideoLibraryTheScreenShowsAtOnce) {
    const auto package = dataDir / "package";
    std::filesystem::create_directory(package);
    for (const auto* folder : {"res", "src"})
        placeLink(setup.packageRoot / folder, package / folder);
    // lib is a real folder with a link for each library, since a link to the whole folder couldn't
    // leave out the video library.
    std::filesystem::create_directory(package / "lib");
    for (const auto& library : std::filesystem::directory_iterator(setup.packageRoot / "lib"))
        if (library.path().stem() != "video")
            placeLink(library.path(), package / "lib" / library.path().filename());
    setup.packageRoot = package;
    openLogin();
    EXPECT_FALSE(showsVideo());
    EXPECT_THAT(music(), ElementsAre(SoundManager::getPath(10002)));
}

TEST_F(LoginScene, TouchesBesideTheButtonsCycleTheFiguresDisplay) {
    openLogin();
    waitForTheVideosEnd();
    const auto figure = allOf<Skeleton>(*scene()).at(0);
    EXPECT_EQ(figure->animation(0), "run");

    const auto display = [&] { return std::pair(figure->showsDebugBones(), figure->timeScale()); };
    // The touches run through three states: bones shown, bones shown at 0.3 speed, and neither.
    // The fourth is back at the first.
    for (const auto& expected : {std::pair(true, 1.0f), {true, 0.3f}, {false, 1.0f}, {true, 1.0f}}) {
        tap(Vec2(100, 100));
        EXPECT_EQ(display(), expected);
    }
    // A touch on a button is the button's alone, so the display must not advance.
    tapText("进入游戏");
    EXPECT_EQ(display(), std::pair(true, 1.0f));
}

} // namespace
} // namespace brenvale
