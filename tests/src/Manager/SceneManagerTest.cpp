/*
 * Runs scene changes on simulated time and reads their progress from console lines, cached frames
 * and the music that plays. The fixture starts a game in the battle scene and registers two small
 * scenes, one that shares resources with the battle and one marked forever. A change passes
 * through a loading scene: the old scene fades out, its resources go, the new ones load one by
 * one, then the target is built and faded in. The remaining tests cover refused and failing
 * changes, prompts, and the caches that the loading relies on.
 */
#include "engine/gfx/FrameCache.h"
#include "src/Manager/LayoutManager.h"
#include "src/Manager/PlistCacheManager.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Utils.h"
#include "src/Scene/SceneBattle/SpineCache.h"
#include "src/Scene/SceneLoad.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using enum RESOURCES_TYPE;
using testing::ElementsAre;

/// Shares one image and one skeleton with the battle.
struct Depot : SceneBase {
    // The first test sees only four of these six load: the atlas, image/zjh.png, spine/niu and
    // spine/mao. The battle already holds mission1.png and spine/erha1, so they are neither
    // dropped nor loaded again.
    static ResourcesList getResourcesList() {
        return {{LOCAL, {"Animation/mission/mission1.png", "image/zjh.png"}},
                {PLIST, {"plist/test.plist"}},
                {SPINE, {"spine/erha1", "spine/niu", "spine/mao"}}};
    }

    void openCallback(const Arguments& arguments) override {
        print("depot opened", arguments.empty() ? 0 : arguments.as<int>());
    }
};

// One class per resource kind, each asking for the same file, so that a test can reach the error
// of each loader separately.
template <RESOURCES_TYPE kind>
struct Needy : SceneBase {
    static ResourcesList getResourcesList() { return {{kind, {"wanted"}}}; }
};

struct Scenes : GameTest {
    Scenes() { begin(); }

    // Also called in mid-test to get a fresh game after a change that got stuck. The console is
    // cleared last, so that assertions don't see the lines of the start.
    void begin() {
        startGame();
        auto& registry = sceneManager->config->interfaceInfo;
        registry["Depot"] = {sceneClass<Depot>, 10004};
        registry["Home"] = {.class_ = sceneClass<SceneBase>, .forever = true};
        console.clear();
    }

    /// What the console shows from now on for that long, without the loading figure's chatter.
    std::vector<std::string> linesWithin(Duration time) {
        play(time);
        std::erase_if(console,
                      [](const auto& line) { return line.starts_with("track ") || line.starts_with("atlases"); });
        // Takes the lines out of the console, so the next call returns only newer ones. Lines
        // printed before this call and not yet taken are returned as well.
        return std::exchange(console, {});
    }
};

TEST_F(Scenes, AChangeRunsInItsOrderAndAtItsTimes) {
    // Held weakly, so that the test doesn't keep the old scene alive and can see it destroyed
    // during the change.
    const std::weak_ptr battle = scene();
    sceneManager->open("Depot", 7);
    EXPECT_TRUE(scene<SceneLoad>());
    EXPECT_EQ(sceneManager->getRunningSceneName(), "Depot");
    EXPECT_THAT(linesWithin(290ms),
                ElementsAre("离开场景之前处理\tSceneBattle", "离开场景之后处理\tSceneBattle", "添加加载界面的资源"));

    // The fade-out ends at 300 ms, and all 31 removals then fall within a single 10 ms step, from
    // the atlas at the front to a skeleton at the back.
    const auto unloading = linesWithin(10ms);
    EXPECT_EQ(unloading.size(), 1 + 23 + 7u);
    EXPECT_EQ(unloading.front(), "移除合图缓存帧:plist/ui.plist");
    EXPECT_EQ(unloading.back(), "移除SPINE缓存:spine/lion4");
    EXPECT_TRUE(battle.expired());
    EXPECT_EQ(node<Text>("Text_1")->text(), "20%");

    // One item a frame, however short the frame.
    for (const auto* line : {"加载合图缓存帧:plist/test.plist", "加载SPINE缓存:spine/mao", "加载SPINE缓存:spine/niu"})
        EXPECT_THAT(linesWithin(1ns), ElementsAre(line));
    // Steps of no length still advance the loading by a frame. This only looks at the console, so
    // the line for zjh.png stays there and is returned once more by the next linesWithin.
    waitUntil([&] { return printed("添加散图缓存帧:image/zjh.png"); }, 0s);
    EXPECT_EQ(node<LoadingBar>("LoadingBar_1")->percent(), 100);
    EXPECT_TRUE(frames().contains("image/zjh.png") && frames().contains("Animation/mission/mission1.png"));
    EXPECT_FALSE(frames().contains("Animation/mission/mission2.png") || frames().contains("vesk-tk-sz-sy.png"));

    EXPECT_THAT(linesWithin(990ms), ElementsAre("添加散图缓存帧:image/zjh.png"));
    EXPECT_TRUE(sceneManager->islocking());
    // The target is built 1000 ms after the last item loaded, and the lock drops with it. Its
    // openCallback and its music follow only after another 300 ms.
    EXPECT_THAT(linesWithin(10ms), ElementsAre("移除加载界面的资源", "构造场景回调"));
    EXPECT_FALSE(sceneManager->islocking());
    EXPECT_THAT(linesWithin(290ms), ElementsAre());
    EXPECT_THAT(music(), ElementsAre());
    EXPECT_THAT(linesWithin(10ms), ElementsAre("进入场景之前处理\tDepot\tSceneBattle", "depot opened\t7",
                                               "进入场景之后处理\tDepot\tSceneBattle"));
    EXPECT_THAT(music(), ElementsAre("sound/bg4.mp3"));
}

TEST_F(Scenes, APauseWhileTheOldSceneFadesOutHoldsNoChange) {
    sceneManager->open("Depot", 7);
    // Lands inside the 300 ms fade-out. The change must still reach openCallback although the
    // director was paused then.
    play(100ms);
    director().pause();
    EXPECT_TRUE(waitUntil([&] { return printed("depot opened\t7"); }));
}

TEST_F(Scenes, ARefusedChangeStillClosesLayoutsAndDropsTheLock) {
    // Sets up a layout and a lock first, so that the check afterwards shows that open() cleared
    // both even though it refused the change.
    const auto expectRefusal = [&](std::string_view target, std::string_view line) {
        utils->messageBox1("");
        lockingScreen->lock();
        sceneManager->open(target);
        EXPECT_EQ(console.back(), line);
        EXPECT_FALSE(layoutManager->getTopName() || lockingScreen->isLock());
    };
    expectRefusal("SceneBattle", "重复进入场景，不做任何处理！");
    sceneManager->open("Depot");
    expectRefusal("Home", "当前场景未完成初始化，不能进行切换处理！");
    // The back key does nothing either while a change is under way.
    input().keyReleased(Key::Back);
    EXPECT_FALSE(printed("按下返回键!"));

    // The lock drops when Depot is built, 300 ms before its openCallback. Opening Home in that gap
    // destroys Depot without it ever having been opened.
    waitUntil([] { return !sceneManager->islocking(); });
    openScene("Home");
    EXPECT_TRUE(printed("销毁场景回调"));
    EXPECT_FALSE(printed("depot opened")) << "it was left while it faded in";
}

TEST_F(Scenes, OnlyAForeverSceneIsKept) {
    openScene("Home");
    const std::weak_ptr home = scene();
    openScene("Depot");
    const std::weak_ptr depot = scene();
    EXPECT_FALSE(printed("销毁场景回调"));
    openScene("Home");
    EXPECT_EQ(scene(), home.lock());
    EXPECT_TRUE(depot.expired());
    // Three scenes were opened but two built: returning to Home reuses the kept object, while
    // Depot is destroyed on leaving.
    EXPECT_EQ(timesPrinted("构造场景回调"), 2);
}

TEST_F(Scenes, WhatCannotBeLoadedStopsTheChangeWithAnError) {
    // The order of the rows matters. The first needs Needy to be unregistered, and the last
    // repeats the class of the fourth but finds a file that exists and is no image.
    const struct {
        std::optional<SceneClass> class_;
        const char* message;
    } changes[] = {{std::nullopt, "场景数据不存在Needy"},
                   {sceneClass<Needy<PLIST>>, "加载合图错误： Needy 不存在文件 wanted"},
                   {sceneClass<Needy<SPINE>>, "加载合图错误： Needy 不存在文件 wanted.json"},
                   {sceneClass<Needy<LOCAL>>, "加载散图错误： Needy 不存在文件 wanted"},
                   {sceneClass<Needy<LOCAL>>, "加载散图错误： Needy 无法读取文件 wanted"}};
    for (const auto& change : changes) {
        if (&change == std::end(changes) - 1)
            writeFile("res/wanted", "no image");
        if (change.class_)
            sceneManager->config->interfaceInfo["Needy"] = {*change.class_};
        sceneManager->open("Needy");
        waitUntil([&] { return printed("stack traceback"); });
        // The extra time shows that nothing resumes after the error: there is still one error, the
        // loading scene is still up and the lock is still held. That is why each row ends with a
        // new start.
        play(2s);
        EXPECT_THAT(takeErrors(), ElementsAre(change.message));
        EXPECT_TRUE(scene<SceneLoad>() && sceneManager->islocking());
        begin();
    }
}

TEST_F(Scenes, PromptsStackABeatApartAndGoWithTheScene) {
    // Reads the prompts from the scene's last child, as heights above 360, so a new prompt is at
    // 0. The text is the key, so prompts with equal texts would merge. The cast throws if a child
    // is not a Text.
    const auto heights = [] {
        std::map<std::string, int> found;
        for (const auto& label : scene()->children().back()->children())
            found[dynamic_cast<Text&>(*label).text()] = static_cast<int>(std::lround(label->position().y - 360));
        return found;
    };
    using Heights = std::map<std::string, int>;
    utils->prompt("a");
    utils->promptByErrorCode(103);
    utils->promptByTipId(100005, 7);
    // Three prompts were asked for, but only the first shows at once; the other two wait their
    // turn.
    EXPECT_EQ(heights(), (Heights{{"a", 0}}));
    play(400ms);
    EXPECT_EQ(heights(), (Heights{{"a", 90}, {"token已过期", 0}, {"关卡 7 没有开启", 0}}));
    play(850ms);
    EXPECT_EQ(heights(), (Heights{{"a", 205}, {"token已过期", 95}, {"关卡 7 没有开启", 0}}));
    play(250ms);
    EXPECT_FALSE(heights().contains("a"));

    // Held strongly, unlike elsewhere, so that the battle's children can still be read once the
    // loading scene has replaced it.
    const auto battle = scene();
    utils->prompt("shown");
    utils->prompt("waiting");
    sceneManager->open("Depot");
    play(250ms);
    EXPECT_THAT(battle->children().back()->children(), testing::IsEmpty());
}

TEST_F(Scenes, TheCachesCountAtlasesAndShareSkeletons) {
    const std::string atlas = "plist/ui.plist";
    // The battle already holds this atlas, so this makes two holds. The first remove leaves one,
    // the second drops the frames, and the third finds nothing and only prints a warning.
    plistCacheManager->add(atlas);
    plistCacheManager->remove(atlas);
    EXPECT_TRUE(frames().contains("vesk-tk-sz-sy.png"));
    plistCacheManager->remove(atlas);
    EXPECT_FALSE(frames().contains("vesk-tk-sz-sy.png"));
    plistCacheManager->remove(atlas);
    EXPECT_EQ(console.back(), "警告：没有合图plist/ui.plist还想移除它？");

    const auto cache = require<SpineCache>();
    // Skeletons are not counted as atlases are: a second load is an error, and one remove is
    // enough to drop the entry.
    EXPECT_ERROR(cache->load("spine/lion1"), "重复加载！");
    const auto figure = scene()->add(cache->create("spine/lion1"));
    EXPECT_EQ(figure->data(), cache->create("spine/lion1", 0.3f)->data());
    // A figure made earlier must go on animating and drawing after its cache entry and the unused
    // textures are gone.
    cache->remove("spine/lion1");
    textures().removeUnused();
    figure->setAnimation(0, "run", Loop::Yes);
    draw();
    EXPECT_ERROR(cache->create("spine/lion1"), "没有缓存!");
    EXPECT_ERROR(cache->remove("spine/lion1"), "移除不存在的加载！");
}

TEST(SceneLoadLists, JudgeEveryEntryByItself) {
    EXPECT_THAT(SceneLoad::getComplement({"a", "b", "a", "c"}, {"b"}), ElementsAre("a", "a", "c"));
    // Repeats in the second list survive, so "a" comes out twice although the first list has it
    // once. The result doesn't keep the second list's order.
    EXPECT_THAT(SceneLoad::getIntersection({"a", "b", "c"}, {"c", "a", "a"}), ElementsAre("a", "a", "c"));
}

} // namespace
} // namespace brenvale
