/*
 * Plays music and effects by id through soundManager, comparing the sounds started so far with the
 * music still playing, and restarts the game to see what the switches keep.
 */
#include "src/Manager/SoundManager.h"

#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Sound = GameTest;

TEST_F(Sound, OneCopyOfTheRememberedMusicFollowsTheSwitch) {
    launchGame();
    soundManager->playMusic(10003);
    soundManager->playMusic(10003);
    soundManager->openMusic();
    EXPECT_EQ(sounds.size(), 3u) << "each starts it again";
    EXPECT_THAT(music(), ElementsAre("sound/bg3.mp3"));

    soundManager->closeMusic();
    // With music closed the id is only remembered, and openMusic then starts it. After stopMusic
    // nothing is left to resume.
    soundManager->playMusic(10002);
    EXPECT_THAT(music(), IsEmpty());
    soundManager->openMusic();
    EXPECT_THAT(music(), ElementsAre("sound/bg2.mp3"));
    soundManager->stopMusic();
    soundManager->resumeMusic();
    EXPECT_THAT(music(), IsEmpty());
}

TEST_F(Sound, TheSwitchesSurviveTheProcessAndAnIdIsLookedUpRegardless) {
    launchGame();
    soundManager->playEffect(0);
    soundManager->playEffect(30002);
    soundManager->closeMusic();
    soundManager->closeEffect();

    launchGame();
    soundManager->playEffect(30003);
    soundManager->playMusic(10003);
    // The one sound is from 30002, before the switches were closed. An unknown id is still an
    // error while muted, and 0 is silent for effects only.
    EXPECT_THAT(sounds, ElementsAre("sound/true.mp3"));
    EXPECT_ERROR(soundManager->playEffect(32), "配置表sound.xlsx不存在id = 32 !");
    EXPECT_ERROR(soundManager->playMusic(0), "配置表sound.xlsx不存在id = 0 !");
}

} // namespace
} // namespace brenvale
