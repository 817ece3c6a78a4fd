/*
 * Ends the game, offers VIP levels and checks that the player can pay in gems. Each question goes
 * to a message box with a handler made by onYes, so its action runs later, and on the answer yes
 * alone.
 */
#include "engine/scene/Director.h"
#include "src/Data/PlayerInfo.h"
#include "src/Manager/LayoutManager.h"
#include "src/Public/Utils.h"
#include "src/Public/UtilsExtras.h"

namespace brenvale {

namespace {

constexpr int exitTip = 10152;
constexpr int highestVipTip = 10538;
constexpr int nextVipTip = 10539;
constexpr int buyGemsTip = 100003;
constexpr int gemStore = 2;

OnAnswer onYes(std::function<void()> action) {
    return [action = std::move(action)](PopupResult answer) {
        if (answer == POPUP_SELECT_EVENT_TYPE_YES)
            action();
    };
}

} // namespace

void Utils::endGame() const {
    // With a scene running, the end waits for the next frame, so the code that asked for it can
    // finish first. Without a scene nothing could run the sequence, and the end comes at once.
    const auto end = [] { director().end(); };
    if (const auto scene = director().runningScene())
        scene->run(sequence(nextFrame(), call(end)));
    else
        end();
}

void Utils::exit() const {
    promptMsgBox2({getLanguageByTipId(exitTip).value_or(""), onYes([] { (*endGameWithOutSdkExitUI)(); })});
}

void Utils::promptBuyVIP(int nextAddCount) const {
    const double vip = require<Data::PlayerInfo>()->getData().vip.value_or(0);
    if (vipManager->isMax())
        return promptByTipId(highestVipTip);
    promptMsgBox1({getLanguageByTipIdFormat(nextVipTip, vip, vip + 1, nextAddCount),
                   onYes([] { layoutManager->backTo("layout_vip"); })});
}

bool Utils::isIngotsEnough(int number) const {
    // A player without a gem count is taken to have 0.
    if (number <= require<Data::PlayerInfo>()->getData().gem.value_or(0))
        return true;
    messageBox2(getLanguageByTipId(buyGemsTip), onYes([] {
                    utils->prompt("前往买星钻！");
                    layoutManager->open("LayoutShop", gemStore);
                }));
    return false;
}

} // namespace brenvale
