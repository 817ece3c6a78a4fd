/*
 * Checks the effects and popups that animation builds, by reading the nodes they leave behind. The
 * Effects fixture writes small effect files whose first child bears the file's number, so that
 * overlays on a host node can be read back as text. The popup tests publish an item manager and a
 * combat of their own, which supply the reward items and record how a fight was reported. Time
 * moves only through play(), so each end, loop and tap falls at a known moment.
 */
#include "src/Public/Animation.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ImageView.h"
#include "tests/support/SuppliedGameTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

// Kept apart from TestItem so that it stays an aggregate: a test names only the traits that matter
// to it and the rest keep these defaults.
struct Traits {
    std::string name;
    int quality = 1;
    int strength = 0;
    std::optional<int> devourType;
    int devourLevel = 0;
    int purifications = 0;
    int grade = 1;
    std::optional<int> effect;
};

struct TestItem : Item, Traits {
    explicit TestItem(Traits traits) : Traits(std::move(traits)) {}

    std::string getName() const override { return name; }
    int getQua() const override { return quality; }
    std::string getQuaIcon() const override { return "image/ui/button-blue.png"; }
    int getStrongLevel() const override { return strength; }
    std::optional<int> getEquipMagicAttType() const override { return devourType; }
    int getEquipMagicLevel() const override { return devourLevel; }
    // Only the number of entries varies between tests; their values are all zero.
    std::vector<int> getEquipJhAtt() const override { return std::vector<int>(purifications); }
    int getEquipGrade() const override { return grade; }
    std::optional<int> getEffectId() const override { return effect; }
    // Adds one child, which is one of the two that a filled popup slot is expected to have.
    void updateGrid(Node& slot) const override {
        slot.add(make<ImageView>("image/player.png"))->setPosition(slot.size() / 2.0f);
    }
};

struct Effects : SuppliedGameTest {
    Effects() {
        for (int number = 81; number <= 113; ++number)
            writeFile(fmt::format("res/effect/{}.csb", number), fmt::format(R"({{"root": {{"type": "Node", "children": [
                                       {{"type": "Panel", "name": "{}"}},
                                       {{"type": "Panel", "name": "Sprite_1", "size": [61, 33]}}]}}}})",
                                                                            number));
        host = scene()->add(make<Panel>(Vec2{100, 40}));
    }

    /// The numbers of the host's overlays.
    [[nodiscard]] std::string overlays() const {
        // Joins the names in child order, so "100 103" means that 100 was added before 103. An
        // empty string means no overlay.
        std::string numbers;
        for (const auto& overlay : host->children())
            numbers += (numbers.empty() ? "" : " ") + overlay->children().front()->name();
        return numbers;
    }
    // The glow effect's Sprite_1 turns from 0 to 100 over one run of 1000 ms, so its rotation
    // reads as a percentage.
    static float progressOf(const Node& effect) { return effect.get("Sprite_1")->rotation(); }

    std::shared_ptr<Node> host;
};

TEST_F(Effects, LeaveStayOrLoopAfterTheirLastFrame) {
    std::size_t presentAtTheEnd = 0;
    // Counts the children from within the end callback. It finds all four, so the callback runs
    // before the effect leaves its parent.
    const auto leaving = animation->createAnimationPlayOneById(1, [&] { presentAtTheEnd = host->children().size(); });
    const auto staying = animation->createAnimationPlayById1(1);
    const auto looping = animation->createAnimationPlayById(1);
    for (const auto& effect : {leaving, staying, looping})
        EXPECT_EQ(host->add(effect)->position(), Vec2(30, 40));
    host->add(Animation::createAnimationPlayOne("effect/glow.csb"));

    // A run and a quarter: the two one-time effects have gone, the staying one rests at 100, and
    // the looping one is at 25 in its second run.
    play(1250ms);
    EXPECT_EQ(presentAtTheEnd, 4);
    EXPECT_THAT(host->children(), ElementsAre(staying, looping));
    EXPECT_EQ(progressOf(*staying), 100);
    EXPECT_NEAR(progressOf(*looping), 25, 0.1);
    EXPECT_EQ(timesPrinted("创建动画 = effect/glow.csb"), 4);
    EXPECT_EQ(animation->getCsbPath(1), "effect/glow");
    EXPECT_ERROR(animation->createAnimationPlayById(2), "不存在id = 2 !");
    EXPECT_EQ(Animation::createSpine("spine/erha1.json", "spine/erha1.atlas", "run")->animation(0), "run");
}

TEST_F(Effects, OfOneTypeAreAddedUpToAMissingFile) {
    animation->addToNode(*host, 3, {});
    EXPECT_THAT(host->children(), IsEmpty());

    // The first row of type 3 has a file and the second doesn't. The paths are listed without
    // looking at the files, but adding fails at the second row, with the first effect already on
    // the host.
    const Animation indexed(
        {{3,
          {{.csb = "effect/glow.csb", .path = "a", .x = 30, .y = 40, .z = 5, .forever = true, .scaleX = -1},
           {.csb = "effect/none.csb", .path = "b"}}}});
    EXPECT_THAT(indexed.getCsbPathByGroup(3), ElementsAre("a", "b"));
    EXPECT_ERROR(indexed.addToNode(*host, 3, {10, 10}), "error:动画文件不存在:effect/none.csb");
    play(1250ms);
    const auto effect = host->get("effect/glow.csb");
    // The vector passed to addToNode is subtracted from the row's place: (30, 40) less (10, 10)
    // gives (20, 30).
    EXPECT_EQ(std::tuple(effect->position(), effect->z(), effect->scale()), std::tuple(Vec2(20, 30), 5, Vec2(-1, 1)));
    EXPECT_NEAR(progressOf(*effect), 25, 0.1);
}

TEST_F(Effects, PulsesAndBobsRepeatWithoutDrifting) {
    auto bobbing = Animation::addActionMoveUpAndDownNode1(*host);
    // Ten whole rounds of 1900 ms and 700 ms of the next. An error that grew with each round would
    // show in the height by now.
    play(10 * 1900ms + 700ms, 100ms);
    EXPECT_NEAR(host->position().y, 5, 0.01);
    // Stopping leaves the node where it is rather than returning it to its start.
    bobbing.stop();
    play(500ms);
    EXPECT_NEAR(host->position().y, 5, 0.01);

    const auto first = host->add(make<Node>());
    first->setName("Sprite_1");
    // Called first while there is no Sprite_2, which has to be accepted, and again once the second
    // child exists.
    Animation::addActionScaleToNodeByTip(*host);
    play(150ms);
    EXPECT_EQ(first->scale().x, 1);
    const auto second = host->add(make<Node>());
    second->setName("Sprite_2");
    Animation::addActionScaleToNodeByTip(*host);
    play(1650ms);
    EXPECT_NEAR(first->scale().x, 0.58, 0.03);
    EXPECT_NEAR(second->scale().x, 0.91, 0.01);
}

TEST_F(Effects, OverlaysFollowTheItemAndReplaceTheEarlierOnes) {
    // Quality, strength and the overlay expected. The host is the same throughout, so each row
    // must also remove what the row before left: quality 1 gets 87 at strength 5, and strength 4
    // takes it away again.
    const std::tuple<int, int, const char*> glows[] = {{1, 5, "87"}, {1, 4, ""},    {2, 8, "85"}, {3, 9, "90"},
                                                       {4, 5, "81"}, {5, 20, "84"}, {6, 9, ""}};
    for (const auto& [quality, strength, expected] : glows) {
        animation->equipEffectAddToNode(TestItem({.quality = quality, .strength = strength}), *host);
        EXPECT_EQ(overlays(), expected);
    }

    // With type 1, levels 10, 11 and 30 give 100, 101 and 102, while -1 and 31 both give 113. Four
    // entries from getEquipJhAtt add a further overlay that depends on the grade, 103 for grade 1
    // and 105 for grade 3; three entries add none.
    const std::pair<Traits, const char*> equipment[] = {
        {{.devourType = 1, .devourLevel = 10, .purifications = 4}, "100 103"},
        {{.devourType = 1, .devourLevel = 11, .purifications = 3}, "101"},
        {{.devourType = 1, .devourLevel = 30, .purifications = 4, .grade = 3}, "102 105"},
        {{.devourType = 0, .purifications = 4, .grade = 4}, "112"},
        {{.devourType = 1, .devourLevel = -1}, "113"},
        {{.devourType = 1, .devourLevel = 31, .effect = 86}, "113 86"}};
    for (const auto& [traits, expected] : equipment) {
        const TestItem item(traits);
        animation->addEquipEffect(*host, &item);
        // Must leave the overlay of addEquipEffect in place, as in "113 86", yet nothing may
        // remain from the previous row.
        animation->addGoodsEffect(*host, &item);
        EXPECT_EQ(overlays(), expected);
    }
    animation->addEquipEffect(*host, nullptr);
    animation->addGoodsEffect(*host, nullptr);

    animation->addReceiveGoodsEffect1(*host, true);
    // Both calls lead to the same overlay, and the second doesn't add another. It sits at the
    // middle of the 100 by 40 host, at twice its size.
    animation->addReceiveGoodsEffect(*host, true);
    ASSERT_EQ(overlays(), "107");
    EXPECT_EQ(host->children()[0]->position(), Vec2(50, 20));
    EXPECT_EQ(host->children()[0]->scale(), Vec2(2, 2));
    animation->addReceiveGoodsEffect(*host, false);
    EXPECT_EQ(overlays(), "");
}

using ShippedEffects = GameTest;

// Uses the plain GameTest, where the table behind the popup is not published, so the call has to
// fail with the table's name.
TEST_F(ShippedEffects, NameTheMissingTable) {
    launchGame();
    EXPECT_ERROR(animation->createGetItemAnimation({}), "cfgLayoutAnimotion is not published");
}

struct Inventory : ItemManager {
    // Puts both arguments into the name, so a test can tell from "10204001x50" which item was
    // asked for and how many.
    std::shared_ptr<const Item> createStaticItem(int number, int amount) override {
        return std::make_shared<TestItem>(Traits{fmt::format("{}x{}", number, amount)});
    }
};

struct Fights : Combat {
    Fights() : Combat(7) {}
    // Collects one entry per popup reported, which lets tests count the reports as well as read
    // their results.
    void specialFightBackPreUI(bool won) override { returns.push_back(won); }

    std::vector<bool> returns;
};

struct RewardPopups : SuppliedGameTest {
    // Has to happen before a popup is built, since the victory gets its money item from the
    // published manager.
    RewardPopups() {
        itemManager.publish(std::make_shared<Inventory>());
        combat.publish(fights);
    }

    static Items items(int count) {
        Items list;
        for (int number = 1; number <= count; ++number)
            list.push_back(std::make_shared<TestItem>(Traits{fmt::format("item {}", number)}));
        return list;
    }
    /// The frontmost one, or null.
    static std::shared_ptr<Node> popup() {
        // Searches from the back because later children are in front. Among the children at z 3,
        // the last one is the popup opened most recently.
        const auto& all = scene()->children();
        const auto found = std::find_if(all.rbegin(), all.rend(), [](const auto& node) { return node->z() == 3; });
        return found == all.rend() ? nullptr : *found;
    }
    // Returns the x of the visible slots in child order. There must be a popup, as the result of
    // popup() is not checked here.
    static std::vector<float> shownSlots(std::string_view prefix) {
        std::vector<float> places;
        for (const auto& child : popup()->children())
            if (child->name().starts_with(prefix) && child->isShown())
                places.push_back(child->position().x);
        return places;
    }

    std::shared_ptr<Fights> fights = std::make_shared<Fights>();
};

TEST_F(RewardPopups, CentreTheirLastRowOfUpToEightItems) {
    // A full first row stands at fixed places 140 apart. The last row is centred on 8 with 147.06
    // between slots, so one item is at 8 and two are at -65.53 and 81.53. Nine items show eight
    // slots; the ninth gets none.
    const std::pair<int, std::vector<float>> cases[] = {{0, {}},
                                                        {1, {8}},
                                                        {4, {-212.59f, -65.53f, 81.53f, 228.59f}},
                                                        {6, {-210, -70, 70, 210, -65.53f, 81.53f}},
                                                        {9, {-210, -70, 70, 210, -212.59f, -65.53f, 81.53f, 228.59f}}};
    for (const auto& [count, places] : cases) {
        animation->createGetItemAnimation(items(count));
        EXPECT_THAT(shownSlots("wuping"), Pointwise(FloatNear(0.01f), places));
    }
    const auto slot = popup()->get<ImageView>("wuping8");
    EXPECT_EQ(slot->get<Text>("Text_1")->text(), "item 8");
    EXPECT_EQ(slot->image().texture, imageFile("image/ui/button-blue.png").texture);
    EXPECT_EQ(slot->children().size(), 2);
    EXPECT_EQ(popup()->position(), screenCenter());
    EXPECT_EQ(sounds.back(), "sound/pass.mp3");
}

TEST_F(RewardPopups, CloseOnceByATapOrByTheirEnd) {
    std::string closed;
    animation->createGetItemAnimation(items(1), [&] { closed += "lower "; });
    animation->createGetItemAnimation(items(2), [&] {
        // The failure in the callback is reported as an error, but must neither keep the popup
        // open nor make it call back again.
        closed += "upper ";
        fail("a careless caller");
    });
    // Too early for a tap to close anything. At 810 ms, 20 ms later, a tap anywhere closes the
    // front popup and leaves the lower one to end by itself.
    play(790ms);
    tap("Button_2");
    EXPECT_EQ(closed, "");
    EXPECT_TRUE(node("Node_1")->isVisible());

    play(20ms);
    tap(screenCenter());
    EXPECT_EQ(closed, "upper ");
    EXPECT_EQ(sounds.back(), "sound/button.mp3");
    EXPECT_THAT(takeErrors(), ElementsAre("a careless caller"));
    play(4s);
    EXPECT_EQ(closed, "upper lower ");
    EXPECT_FALSE(popup());
}

TEST_F(RewardPopups, AVictoryAddsTheFightsRewards) {
    // The money becomes one more item, so 3 items fill four slots and none still fill one. An exp
    // of 0 adds nothing.
    const std::pair<int, std::vector<float>> cases[] = {
        {3, {-210, -70, 70, 210}}, {2, {0, 106, -106}}, {1, {-53, 53}}, {0, {0}}};
    for (const auto& [count, places] : cases) {
        auto list = items(count);
        // The list is changed in place: the created item is appended to it, which is why the
        // caller finds it at the back.
        animation->specialFightSuccess({.exp = 0, .money = 50}, list);
        EXPECT_EQ(list.back()->getName(), "10204001x50");
        EXPECT_EQ(shownSlots("wupin"), places);
    }
    play(250ms);
    EXPECT_EQ(popup()->get("wupin1")->opacity(), 255);
    EXPECT_EQ(popup()->get<Text>("mingzi_0")->text(), "10204001x50");
    EXPECT_TRUE(popup()->get("qi")->isShown());

    Items none;
    // With neither money nor items there is nothing to show, and "qi" is hidden along with the
    // slots.
    animation->specialFightSuccess({}, none);
    EXPECT_THAT(shownSlots("wupin"), IsEmpty());
    EXPECT_FALSE(popup()->get("qi")->isShown());
    play(800ms);
    tap(screenCenter());
    // Four earlier victories are still open behind this one, so a single entry shows that the tap
    // closed only the front popup.
    EXPECT_THAT(fights->returns, ElementsAre(true));
}

TEST_F(RewardPopups, ADefeatShowsTheFirstRankThatApplies) {
    // The order is pvprank, jobPvpRank, society_score, ladderScore. A pvprank of 0 is passed over,
    // whereas a ladderScore of 0 counts and reads "gain 0"; only a missing one hides the line.
    // Type 7 also hides Node_1 and "qi".
    const std::pair<FightOverPOD, const char*> cases[] = {
        {{.pvprank = 3, .jobPvpRank = 4, .ladderScore = 1}, "arena 3"},
        {{.pvprank = 0, .jobPvpRank = 4, .society_score = 5, .type = 1}, "class 4"},
        {{.society_score = 5, .ladderScore = 1, .type = 7}, "guild 5"},
        {{.ladderScore = -12}, "loss 12"},
        {{.ladderScore = 0}, "gain 0"},
        {{}, "hidden"}};
    for (const auto& [fight, line] : cases) {
        animation->specialFightFailure(fight);
        const auto rank = popup()->get<Text>("Text_19");
        EXPECT_EQ(rank->isShown() ? rank->text() : "hidden", line);
        for (const auto* name : {"Node_1", "qi"})
            EXPECT_EQ(popup()->get(name)->isShown(), fight.type != 7);
    }
    // Nobody taps, so the popups close at their own end, each reporting one defeat.
    play(3s);
    EXPECT_EQ(fights->returns, std::vector(std::size(cases), false));
}

} // namespace
} // namespace brenvale
