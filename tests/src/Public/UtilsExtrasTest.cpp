/*
 * Runs the game helpers of Utils inside a test game: pictures fetched from a test server, the ways
 * to the shop, the VIP page and the exit, and the grey shader. Results are read off the console,
 * the screen, the disk and the server's request counts. A test publishes services such as
 * vipManager or the shader sources before the call that needs them. Boxes and delayed answers take
 * effect in later frames, so calls of frame or play stand between a step and its check.
 */
#include "src/Public/UtilsExtras.h"

#include "engine/io/Files.h"
#include "src/Data/PlayerInfo.h"
#include "src/Manager/LayoutManager.h"
#include "src/Public/ShaderCustom.h"
#include "src/Public/Utils.h"
#include "tests/support/UpdateTest.h"

namespace brenvale {
namespace {

using testing::Contains;

using WebImages = UpdateTest;

TEST_F(WebImages, AreFetchedOnceBehindAPlaceholderAndOnlyIfTheyDecode) {
    server.serve("/images/good.png", {files().read("image/zjh.png")});
    server.serve("/images/orphan.png", {files().read("image/zjh.png")});
    server.serve("/images/bad.png", {"not a picture"});
    startGame();
    const auto view = scene()->add(make<ImageView>());
    int shown = 0;
    const auto show = [&](const std::string& name) { utils->setWebImageToImageView(*view, name, [&] { ++shown; }); };

    for (const auto& [name, line] : {std::pair{"", "网络图片名字为nil"},
                                     {"a.PNG", "网络图片名字类型错误，只能是png或者jpg"},
                                     {"../a.png", "a web image's name must not lead out of its folder"}}) {
        show(name);
        EXPECT_EQ(console.back(), line);
    }
    show("bad.png");
    // The view is a temporary that is gone when this statement ends, while its download goes on.
    // The file still reaches the disk, but the callback must not run, or shown would be 1 before
    // good.png arrives.
    utils->setWebImageToImageView(*make<ImageView>(), "orphan.png", [&] { ++shown; });
    waitUntil([&] { return server.requestCount("/images/bad.png") == 1 && files().exists("webImage/orphan.png"); }, 0s);
    EXPECT_EQ(view->image(), imageFile("other/transparent.png"));
    EXPECT_TRUE(view->child("webImageDefaultName"));

    show("good.png");
    waitUntil([&] { return shown == 1; }, 0s);
    EXPECT_EQ(view->size(), imageFile("image/zjh.png").rect.size);
    EXPECT_TRUE(view->children().empty());
    // The second call is served without the server and calls back before it returns, so shown is 2
    // with no wait in between.
    show("good.png");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(server.requestCount("/images/good.png"), 1);
    EXPECT_FALSE(files().exists("webImage/bad.png"));
}

/// Stands in for the layouts that the game lacks. It says what it was opened with, and agrees to any question.
struct StandIn : LayoutBase {
    StandIn() : LayoutBase("StandIn") {}

    void openCallback(const Arguments& arguments) override {
        // One class serves four layouts, so the manager's top name tells which one was opened. The
        // name also decides what may be read from the arguments: an int for the shop, nothing for
        // the VIP page, a TimedMessageRequest for both boxes.
        const auto name = *layoutManager->getTopName();
        if (name == "LayoutShop")
            return print(name, arguments.as<int>());
        if (name == "layout_vip")
            return print(name);
        print(name, arguments.as<TimedMessageRequest>().str);
        run(after(10ms, std::bind_front(arguments.as<TimedMessageRequest>().callback, POPUP_SELECT_EVENT_TYPE_YES)));
    }
};

struct Vip : VipService {
    // The level is read at each call, so a test changes the answer by passing a new vip to
    // userHandle.
    bool isMax() const override { return require<Data::PlayerInfo>()->getData().vip == 9; }
};

using Shortcuts = GameTest;

TEST_F(Shortcuts, StopWithAnErrorWhereTheGameLacksWhatTheyNeed) {
    startGame();
    EXPECT_EQ(timesPrinted("create grey shader failure!"), 3);
    EXPECT_ERROR(utils->exit(), "配置表tip.xlsx不存在id = 10152 !");
    EXPECT_ERROR(utils->promptBuyVIP(), "VipManager");
    EXPECT_TRUE(utils->isIngotsEnough(0));
    // A price of 0 is met without any gems and 1 is not. The refusal opens a box whose btnSure
    // leads on to the shop.
    EXPECT_FALSE(utils->isIngotsEnough(1));
    tap("btnSure");
    frame();
    EXPECT_THAT(takeErrors(), testing::ElementsAre("界面数据不存在LayoutShop"));
}

TEST_F(Shortcuts, LeadToTheShopTheVipPageAndTheEnd) {
    writeFile("src/Config/language.lua", "return {'yes', 'quit?', 'highest', '%d to %d adds %d'}");
    std::string tips;
    // The second number is a position in the language list above: tip 10539 takes text 4, whose
    // three places promptBuyVIP fills.
    for (const auto& [id, text] :
         {std::pair{100000, 1}, {100001, 1}, {100002, 1}, {100003, 1}, {10152, 2}, {10538, 3}, {10539, 4}})
        tips += fmt::format("[{0}] = {{id = {0}, language = {1}, tipType = 1}},", id, text);
    writeFile("src/Config/tip.lua", "return {" + tips + "}");
    startGame();
    for (const auto* name : {"popup_msgbox1", "popup_msgbox2", "layout_vip", "LayoutShop"})
        layoutManager->config->interfaceInfo[name] = {layoutClass<StandIn>};
    vipManager.publish(std::make_shared<Vip>());
    endGameWithOutSdkExitUI.publish(std::function([] { utils->endGame(); }));

    require<Data::PlayerInfo>()->userHandle({{"gem", 50}, {"vip", 2}});
    // Owning exactly the price is enough: 50 of 50 passes, 51 does not.
    EXPECT_TRUE(utils->isIngotsEnough(50));
    EXPECT_FALSE(utils->isIngotsEnough(51));
    tap("btnSure");
    frame();
    EXPECT_THAT(shownTexts(), Contains("前往买星钻！"));
    utils->promptBuyVIP(5);
    frame();
    // Level 2 with the argument 5 reads "2 to 3 adds 5", and the box's yes, 10 ms later, opens
    // layout_vip.
    EXPECT_THAT(console, testing::IsSupersetOf({"LayoutShop\t2", "popup_msgbox1\t2 to 3 adds 5", "layout_vip"}));

    require<Data::PlayerInfo>()->userHandle({{"vip", 9}});
    utils->promptBuyVIP();
    play(200ms);
    EXPECT_THAT(shownTexts(), Contains("highest"));

    utils->exit();
    frame();
    // The quit box's answer is still due after the first frame; it ends the game in the second.
    EXPECT_FALSE(director().hasEnded());
    frame();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Shortcuts, GreyASpriteOnceItsProgramIsSupplied) {
    launchGame();
    director().replaceScene(make<Scene>());
    const auto sprite = director().runningScene()->add(make<Sprite>("image/backdrop.jpg"));
    const Color plain = pixel({5, 5});
    utils->greySprite(*sprite);
    EXPECT_EQ(pixel({5, 5}), plain);

    GL_VERT_GREY_SOURCE.publish(*GL_VSH_TRAIN);
    GL_FSH_GREY_SOURCE.publish(std::string("void main() { gl_FragColor = vec4(0.2, 0.2, 0.2, 1.0); }"));
    GL_GREY_SHADER_NAME.publish(std::string("grey"));
    // This Utils is made once all three values are published; the earlier one left the sprite as
    // it was.
    const Utils supplied;
    supplied.greySprite(*sprite);
    // The shader writes 0.2 to each colour channel, and 0.2 * 255 = 51.
    EXPECT_EQ(pixel({5, 5}), (Color{51, 51, 51}));
    supplied.brightSprite(*sprite);
    EXPECT_EQ(pixel({5, 5}), plain);
}

} // namespace
} // namespace brenvale
