/*
 * Drives layouts and message boxes through taps, keys and played time, then checks what is shown,
 * logged and answered. The fixture starts the game and registers two pages, and its callback
 * collects box results in one list. A tap on a box button is usually followed by a frame, because
 * the answer comes after the tap. The last test covers the input lock.
 */
#include "src/Manager/LayoutManager.h"

#include "engine/ui/Button.h"
#include "src/Public/EventDefinition.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Utils.h"
#include "src/Scene/SceneLoad.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Page : LayoutBase {
    Page() : LayoutBase("Page") {}
};

struct PageWithAtlas : Page {
    static std::vector<std::string> getResourcesList() { return {"plist/test.plist"}; }
};

struct BrokenPage : Page {
    static std::vector<std::string> getResourcesList() { return {"plist/none.plist"}; }
};

struct Layouts : GameTest {
    Layouts() {
        startGame();
        play(1s);
        for (const auto* name : {"Lower", "Upper"})
            layoutManager->config->interfaceInfo[name] = {layoutClass<Page>};
    }

    // The callback holds this, so a box must not answer after the fixture is gone. Results are
    // kept as numbers: sure is 1, cancel 2, other 3 and close 4.
    OnAnswer noteAnswer() {
        return [this](PopupResult result) { answers.push_back(static_cast<int>(result)); };
    }

    static bool isShown(std::string_view name) { return layoutManager->getObj(name)->isShown(); }
    static bool isOnStartScreen() { return node("Node_1")->isVisible(); }

    std::vector<int> answers;
};

TEST_F(Layouts, OnlyTheTopmostFullScreenOneShowsAndMasksSwallowTouches) {
    std::vector<std::string> covers;
    const auto listening = events().listen(EVENT_MAIN_SCENE_VISIBLE, [&](const MainSceneVisible& event) {
        covers.push_back(event.is ? "none" : *event.name);
    });
    // The second open of Upper succeeds but adds no entry, so four calls leave a history of three.
    for (const auto* name : {"Lower", "Upper", "Upper", "PopupTest"})
        EXPECT_TRUE(layoutManager->open(name));
    EXPECT_THAT(layoutManager->getHistory(), ElementsAre("Lower", "Upper", "PopupTest"));
    EXPECT_TRUE(!isShown("Lower") && isShown("Upper") && isShown("PopupTest"));

    tap(Vec2(5, 5));
    EXPECT_EQ(layoutManager->getTopName(), "Upper");
    tap("Button_2");
    EXPECT_EQ(console.back(), "点击背景处理！");
    EXPECT_TRUE(isOnStartScreen());

    layoutManager->backTo("Lower");
    EXPECT_TRUE(isShown("Lower"));
    // Upper was closed by the step before, so going back to it opens it anew, and Lower leaves the
    // history.
    layoutManager->backTo("Upper");
    EXPECT_THAT(layoutManager->getHistory(), ElementsAre("Upper"));
    input().keyReleased(Key::Menu);
    EXPECT_THAT(layoutManager->getHistory(), IsEmpty());
    EXPECT_THAT(covers, ElementsAre("Lower", "Lower", "Lower", "Lower", "Lower", "none", "Upper", "none"));
    EXPECT_EQ(timesPrinted("销毁layout:Page回调"), 3);
}

TEST_F(Layouts, AnAtlasFollowsItsLayoutsObject) {
    // Unused textures are dropped first, so a name still listed has a holder.
    const auto isLoaded = [] {
        textures().removeUnused();
        return textures().describe().find("plist/test.png") != std::string::npos;
    };
    layoutManager->open("PopupTest");
    EXPECT_TRUE(isLoaded());
    // A weak pointer keeps the test from holding the popup itself; the lock in the next line lasts
    // only for that statement.
    const std::weak_ptr popup = layoutManager->getObj("PopupTest");
    tap(*popup.lock()->get("Button_1"));
    EXPECT_TRUE(popup.expired());
    EXPECT_FALSE(isLoaded());

    auto& registry = layoutManager->config->interfaceInfo;
    registry["Kept"] = {.class_ = layoutClass<PageWithAtlas>, .forever = true, .precreate = true};
    sceneManager->config->interfaceInfo["Empty"] = {sceneClass<SceneBase>};
    // Kept is never opened here, so its atlas can only be loaded through the precreation.
    openScene("Empty");
    EXPECT_TRUE(isLoaded());

    registry["Broken"] = {layoutClass<BrokenPage>};
    EXPECT_ERROR(layoutManager->open("Broken"), "加载界面 Broken 错误：不存在文件 plist/none.plist");
    EXPECT_ERROR(layoutManager->open(""), "打开什么界面？");
    EXPECT_ERROR(utils->promptMsgBox2({}), "界面数据不存在popup_msgbox2");
}

TEST_F(Layouts, ABoxAnswersOnTheNextFrameWithTheInputLockedMeanwhile) {
    for (const auto* button : {"btnSure", "btnCancel", "btnOther", "btnClose"}) {
        utils->messageBox3(std::nullopt, noteAnswer(), {{POPUP_SELECT_EVENT_TYPE_NO, "不要"}});
        // A box is already open, so this call and its callback are dropped: four rounds give four
        // answers, not eight.
        utils->messageBox3("ignored", noteAnswer());
        EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"say much all tears", "确定", "不要", "其他"}));
        tap(Vec2(5, 5));
        const auto before = answers.size();
        tap(button);
        // The tap alone gives no answer. Input stays locked until the next frame, so Button_2 does
        // nothing.
        EXPECT_EQ(answers.size(), before);
        tap("Button_2");
        frame();
        EXPECT_FALSE(lockingScreen->isLock());
    }
    EXPECT_THAT(answers, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(isOnStartScreen());
}

TEST_F(Layouts, ABoxAlsoAnswersWhilePausedAndAcrossASceneChange) {
    utils->messageBox1("first", [&](PopupResult) { utils->messageBox1("second", noteAnswer()); });
    tap("btnSure");
    frame();
    EXPECT_THAT(shownTexts(), Contains("second"));
    director().pause();
    // No frame follows this tap: while paused, the answer doesn't wait for one.
    tap("btnSure");
    EXPECT_THAT(answers, ElementsAre(1));
    director().resume();

    utils->messageBox2("", noteAnswer());
    sceneManager->config->interfaceInfo["Empty"] = {sceneClass<SceneBase>};
    sceneManager->open("Empty");
    frame();
    // The scene change answers the open box with 4, the same value as btnClose.
    EXPECT_THAT(answers, ElementsAre(1, 4));
}

TEST_F(Layouts, ABoxOpenedWhileTheLoadingSceneRunsIsAnsweredOnTheNextScene) {
    sceneManager->config->interfaceInfo["Empty"] = {sceneClass<SceneBase>};
    sceneManager->open("Empty");
    play(500ms);
    ASSERT_TRUE(std::dynamic_pointer_cast<SceneLoad>(sceneManager->getRunningScene()));
    utils->messageBox1("late", noteAnswer());
    waitForScene("Empty");
    EXPECT_THAT(shownTexts(), Contains("late"));
    tap("btnSure");
    frame();
    EXPECT_THAT(answers, ElementsAre(1));
    utils->messageBox1("again");
    EXPECT_THAT(shownTexts(), Contains("again"));
}

TEST_F(Layouts, GoingBackFromNothingAsksWhetherToQuit) {
    layoutManager->closeAll();
    EXPECT_FALSE(layoutManager->getTopName());
    for (const auto* button : {"btnCancel", "btnSure"}) {
        // On the second pass this shows that btnCancel left the game running.
        EXPECT_FALSE(director().hasEnded());
        layoutManager->back();
        EXPECT_THAT(shownTexts(), Contains("确定要退出游戏吗?"));
        tap(button);
        frame();
    }
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Layouts, TheLockCountsSwallowsTouchesAndKeysAndVeilsAfterASecond) {
    utils->messageBox1("", noteAnswer());
    const Color unveiled = pixel({5, 5});
    // An unlock with no lock held must not drive the count below zero, or the lock after it would
    // have no effect.
    lockingScreen->unLock();
    lockingScreen->lock();
    play(600ms);
    lockingScreen->unLock();

    lockingScreen->lock();
    lockingScreen->lock();
    lockingScreen->unLock();
    tap("btnSure");
    input().keyReleased(Key::Menu);
    // Two locks and one unlock leave a count of 1. The earlier 600 ms are forgotten: 600 + 990
    // would pass a second, yet the veil comes only at 990 + 10 = 1000 ms.
    play(990ms);
    EXPECT_TRUE(layoutManager->isOpen("PopupMsg1"));
    EXPECT_EQ(pixel({5, 5}), unveiled);
    play(10ms);
    EXPECT_NEAR(pixel({5, 5}).g, unveiled.g / 2, 1);

    lockingScreen->lock();
    // Two locks are held here, and remove clears both at once.
    lockingScreen->remove();
    EXPECT_EQ(pixel({5, 5}), unveiled);
    input().keyReleased(Key::Back);
    EXPECT_EQ(console.back(), "按下返回键!");
    tap("btnSure");
    frame();
    EXPECT_THAT(answers, ElementsAre(1));
}

} // namespace
} // namespace brenvale
