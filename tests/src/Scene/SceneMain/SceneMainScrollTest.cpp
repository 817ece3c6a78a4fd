/*
 * Drives the chapter carousel of the main scene with five pictures, stub level data and an owner
 * that counts its refreshes. The fixture publishes the stub once, and show then builds a fresh
 * scene for a list of open chapters and a stored selection. From there the tests drag, tap or call
 * the carousel, let time pass, and compare the selected index with the picture that stands in
 * front.
 */
#include "src/Scene/SceneMain/SceneMainScroll.h"

#include "engine/io/Store.h"
#include "src/Scene/SceneMain/LevelData.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

struct Chapters : LevelData {
    std::string getLevelIconName(int) const override { return "image/bg5.jpg"; }
    // Puts the chapter into the id, so the first level of chapter 13 is 1301 and a title shows
    // which chapter was asked for.
    Level getConfig(int chapterId, int number) const override { return {chapterId * 100 + number}; }
    std::string getLevelName(int levelId) const override { return fmt::format("level {}", levelId); }
    std::vector<int> getOpenChapterList() const override { return open; }
    std::vector<Level> getTempLevelList() const override { return std::vector<Level>(temporary); }
    // A check uses up one temporary level, so a count of 3 gives 2, 1 and then 0, which ends the
    // checks.
    int checkTempLevelValid() override { return --temporary; }

    std::vector<int> open;
    int temporary = 0;
};

struct ChapterScreen : SceneMainScroll::Owner {
    void setDiffBtnStatus() override { ++refreshes; }

    int refreshes = 0;
};

struct Carousel : GameTest {
    Carousel() {
        startGame();
        levelData.publish(chapters);
    }

    /// Five pictures in a scene of their own, once the stored chapter is selected.
    void show(std::vector<int> open, int stored) {
        chapters->open = std::move(open);
        // Stored before the carousel is made, so that it is there whenever the carousel first
        // reads it.
        store().setInteger("lastSelectChapter", stored);
        director().replaceScene(make<Scene>());
        pictures.clear();
        while (pictures.size() < 5)
            pictures.push_back(director().runningScene()->add(make<ImageView>()));
        carousel = director().runningScene()->add(make<SceneMainScroll>(pictures, effect, owner));
        carousel->updateNodeState();
        play(100ms);
    }

    // Positions count from 1, as the carousel's selected index does.
    [[nodiscard]] ImageView& picture(int position) const { return *pictures[position - 1]; }
    [[nodiscard]] bool isInFront(int position) const {
        const Vec2 offset = picture(position).position() - Vec2(370, 375.14f);
        return std::abs(offset.x) + std::abs(offset.y) < 0.01f;
    }

    static constexpr Vec2 beside{1100, 100};
    std::shared_ptr<Chapters> chapters = std::make_shared<Chapters>();
    std::shared_ptr<ChapterScreen> owner = std::make_shared<ChapterScreen>();
    std::shared_ptr<Node> effect = make<Node>();
    std::vector<std::shared_ptr<ImageView>> pictures;
    std::shared_ptr<SceneMainScroll> carousel;
};

TEST_F(Carousel, PutsTheStoredChapterInFrontAndFadesTheOthers) {
    show({11, 12, 13, 14, 15}, 13);
    EXPECT_TRUE(isInFront(3));
    // Looks of positions 1 to 5 with the third selected: scale, opacity and depth fall off evenly
    // to both sides. An opacity of 0.44 is 112.2 out of 255.
    const std::tuple<float, float, int> looks[] = {
        {0.6, 0.44, 4}, {0.8, 0.72, 6}, {1, 1, 6}, {0.8, 0.72, 6}, {0.6, 0.44, 4}};
    for (int position = 1; const auto& [scale, opacity, z] : looks) {
        EXPECT_NEAR(picture(position).scale().x, scale, 0.001);
        EXPECT_NEAR(picture(position).opacity(), opacity * 255, 0.01);
        EXPECT_EQ(picture(position++).z(), z);
    }
    EXPECT_EQ(picture(3).get<Text>("title")->text(), "level 1301");
    EXPECT_EQ(effect->parent(), &picture(3));
    EXPECT_EQ(effect->position(), Vec2(192, 108));
    EXPECT_EQ(owner->refreshes, 2);

    // Chapter 99 isn't open, so the selection falls back to the first. With two chapters open the
    // third picture is hidden, and six chapters are more than the five pictures can show.
    show({11, 12}, 99);
    EXPECT_EQ(carousel->getSelectIdx(), 1);
    EXPECT_FALSE(picture(3).isShown());
    chapters->open.resize(6);
    EXPECT_ERROR(carousel->updateNodeState(), "6 chapters are open");
}

TEST_F(Carousel, ADragSnapsToTheNextOpenChapter) {
    // A drag to the right goes back a chapter and one to the left goes on; 8 units follow the
    // finger but snap back, and 400 pass two chapters. With all five open, a drag beyond the last
    // ends at the first without following the finger. The rows with 4 and 3 open neither follow
    // nor change the selection.
    const struct {
        int open, from;
        float distance;
        bool follows;
        int to;
    } cases[] = {{5, 3, 50, true, 2},   {5, 3, -50, true, 4},  {5, 3, 8, true, 3},  {5, 1, -400, true, 3},
                 {4, 4, -50, false, 4}, {5, 5, -50, false, 1}, {3, 2, 50, false, 2}};
    for (const auto& [open, from, distance, follows, to] : cases) {
        SCOPED_TRACE(fmt::format("{} open, from {} by {}", open, from, distance));
        std::vector<int> list{1, 2, 3, 4, 5};
        list.resize(open);
        show(list, from);
        input().touchBegan(0, beside);
        input().touchMoved(0, beside + Vec2(distance, 0));
        EXPECT_NE(isInFront(from), follows);
        input().touchEnded(0, beside + Vec2(distance, 0));
        play(1s);
        EXPECT_EQ(carousel->getSelectIdx(), to);
        EXPECT_TRUE(isInFront(to));
    }

    show({1, 2, 3, 4, 5}, 3);
    drag(picture(3).position(), picture(3).position() + Vec2(50, 0));
    play(1s);
    EXPECT_EQ(carousel->getSelectIdx(), 2) << "a drag that stays on a picture is no tap";
}

// From 1 to 5 is one step backwards round the ring instead of four forwards. The picture arrives
// in front shortly before the selected index changes, so the two are checked 10 ms apart.
TEST_F(Carousel, ATapTurnsTheShorterWayAndANewTouchStopsIt) {
    show({1, 2, 3, 4, 5}, 1);
    effect->setVisible(true);
    tap(picture(5));
    EXPECT_EQ(sounds.back(), "sound/button.mp3");
    EXPECT_FALSE(effect->isVisible());
    play(180ms);
    EXPECT_TRUE(isInFront(5) && carousel->getSelectIdx() == 1);
    play(10ms);
    EXPECT_TRUE(isInFront(5) && carousel->getSelectIdx() == 5);

    // Touched after 50 ms, the turn stops between two pictures: neither 4 nor 5 is in front, and
    // the selection stays at 5.
    carousel->rotateTo(-1);
    play(50ms);
    tap(beside);
    play(1s);
    EXPECT_TRUE(!isInFront(4) && !isInFront(5) && carousel->getSelectIdx() == 5);

    show({1, 2, 3}, 1);
    tap(picture(2));
    // A call that arrives during the turn must not stop it or change where it ends.
    carousel->rotateTo(0);
    play(1s);
    EXPECT_EQ(carousel->getSelectIdx(), 2);
}

TEST_F(Carousel, RefreshesItsOwnerEverySecondWhileTemporaryLevelsLast) {
    chapters->temporary = 3;
    show({1}, 1);
    // show has already updated the carousel once. A second update must not add a second timer, or
    // one second would bring two refreshes.
    carousel->updateNodeState();
    owner->refreshes = 0;
    play(1s);
    EXPECT_EQ(owner->refreshes, 1);
    // The count of 3 is used up by the third check, so the remaining seconds add no refresh and
    // the closing message is printed once.
    play(5s);
    EXPECT_EQ(owner->refreshes, 3);
    EXPECT_EQ(timesPrinted("没临时关卡, 停止关卡检测..."), 1);
}

} // namespace
} // namespace brenvale
