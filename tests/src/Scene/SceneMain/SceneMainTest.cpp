/*
 * Picks a grade from the main scene's scrolling list and checks that the battle starts with the
 * grade that the tapped cell shows.
 */
#include "src/Data/Map.h"
#include "src/Manager/SoundManager.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using testing::Contains;
using testing::Not;

class GradeList : public GameTest {
protected:
    GradeList() {
        startGame();
        openScene("SceneMain");
    }
};

TEST_F(GradeList, ATapStartsTheBattleAtThatGrade) {
    EXPECT_THAT(music(), testing::ElementsAre(SoundManager::getPath(10004)));
    for (const auto* removed : {"btnBack_0", "btnBack", "Panel_7"})
        EXPECT_FALSE(scene()->find(removed)) << removed;

    tapText("关卡难度3");
    EXPECT_EQ(sounds.back(), SoundManager::getPath(BUTTON_SOUND));
    waitForScene("SceneBattle");
    EXPECT_EQ(require<Data::Map>()->getGrade(), 3);
}

TEST_F(GradeList, ADragScrollsToTheLastGradeAndAReusedCellStartsTheGradeThatItShows) {
    EXPECT_THAT(shownTexts(), Not(Contains("关卡难度10")));
    // Three upward swipes of 300 units reach the end of the list; the two seconds let the
    // scrolling come to rest.
    for (int swipe = 0; swipe < 3; ++swipe) {
        drag(screenCenter() - Vec2(0, 150), screenCenter() + Vec2(0, 150));
        play(2s);
    }
    // Although the swipes began on the list, none may count as a tap that starts a battle.
    EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneMain");
    EXPECT_THAT(shownTexts(), Not(Contains(testing::AnyOf("关卡难度1", "关卡难度11"))));

    tapText("关卡难度10");
    waitForScene("SceneBattle");
    EXPECT_EQ(require<Data::Map>()->getGrade(), 10);
}

} // namespace
} // namespace brenvale
