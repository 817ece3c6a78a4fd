/*
 * Drags the player node through SceneTest4 and checks the node's position, the volume of the
 * playing sound and the printed line against one another.
 */
#include "engine/audio/Audio.h"
#include "src/Manager/SoundManager.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

class VolumeScene : public GameTest {
protected:
    VolumeScene() {
        startGame();
        // With music and effects turned off before the scene opens, the last sound playing is the
        // scene's own loop, which volume() reads.
        soundManager->closeMusic();
        soundManager->closeEffect();
        openScene("SceneTest4");
    }

    [[nodiscard]] static float volume() { return audio().playing().back().volume; }
};

TEST_F(VolumeScene, DraggingThePlayerSetsTheVolumeByItsDistance) {
    const auto player = node("player");
    drag({20, 20}, {200, 200});
    EXPECT_EQ(player->position(), screenCenter());
    EXPECT_FALSE(printed("volume"));

    // A point (150, 200) from the centre is 250 units away and gives 50 percent; 560 units give 0,
    // not less.
    for (const auto& [offset, percent] : {std::pair{Vec2(150, 200), 50}, {{-560, 0}, 0}, {{0, 0}, 100}}) {
        drag(player->position(), screenCenter() + offset, 1);
        EXPECT_EQ(player->position(), screenCenter() + offset);
        EXPECT_FLOAT_EQ(volume() * 100, percent);
        EXPECT_EQ(console.back(), fmt::format("=============   volume \t{}", percent));
    }
}

TEST_F(VolumeScene, EachVisitLeavesOneMoreLoopPlaying) {
    openScene("SceneMain");
    openScene("SceneTest4");
    EXPECT_THAT(music(), testing::ElementsAre("sound/test.mp3", "sound/test.mp3"));
}

} // namespace
} // namespace brenvale
