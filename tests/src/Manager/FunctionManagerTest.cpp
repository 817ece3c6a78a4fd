/*
 * Checks how features open and how that reaches badges and layouts. The fixture publishes the
 * player notices and a counting badge, then builds the manager. The tests feed it opened ids and
 * flags, and read the result back through its queries, the open event and the layout manager.
 */
#include "src/Manager/FunctionManager.h"

#include "src/Manager/LayoutManager.h"
#include "src/Public/Utils.h"
#include "tests/support/SuppliedGameTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int arena = 900023;
constexpr int dojo = 900013;

struct CountedBadge : FeatureBadge {
    void updateTipBubble() override { ++updates; }

    int updates = 0;
};

struct Features : SuppliedGameTest {
    // The manager can't be created before net_player is published, so the first call expects the
    // error and the last repeats it once that is in place.
    Features() {
        EXPECT_ERROR(require<FunctionManager>(), "net_player is not published");
        net_player.publish(PlayerNotices{});
        arenaBadge.publish(badge);
        functionManager.publish(require<FunctionManager>());
    }

    std::shared_ptr<CountedBadge> badge = std::make_shared<CountedBadge>();
};

TEST_F(Features, OpeningTellsTheListenersAndRefreshesEveryKnownBadge) {
    std::vector<std::vector<int>> told;
    const auto listening = events().listen(EVENT_FUNCTION_OPEN_UPDATE, [&](const auto& ids) { told.push_back(ids); });
    functionManager->setData({5, 6});
    // A flag of false makes arena known without opening it, so the next setData refreshes its
    // badge though it names no id.
    functionManager->setDataFlag({{arena, false}});
    EXPECT_EQ(badge->updates, 0);
    functionManager->setData();
    EXPECT_EQ(badge->updates, 1);
    EXPECT_THAT(told, ElementsAre(ElementsAre(5, 6), IsEmpty()));

    EXPECT_EQ(functionManager->isOpen(6), true);
    EXPECT_EQ(functionManager->isOpen(arena), false);
    EXPECT_EQ(functionManager->isOpen(dojo), std::nullopt);
    EXPECT_EQ(functionManager->getOpenLevel(arena), 12);
    EXPECT_ERROR(functionManager->setData({dojo}), "model.daochang is not published");
}

TEST_F(Features, ALayoutIsRefusedUntilTheServerOpensItsFeature) {
    layoutManager->getInfo("PopupTest").functionId = arena;
    EXPECT_FALSE(layoutManager->open("PopupTest"));
    frame();
    EXPECT_THAT(shownTexts(), testing::Contains(utils->numberedText(69)));
    functionManager->setDataFlag({{arena, false}});
    EXPECT_FALSE(layoutManager->open("PopupTest"));
    EXPECT_THAT(layoutManager->getHistory(), IsEmpty());

    net_player->notifyFunctionTypeOpen(arena);
    EXPECT_TRUE(layoutManager->open("PopupTest"));
}

} // namespace
} // namespace brenvale
