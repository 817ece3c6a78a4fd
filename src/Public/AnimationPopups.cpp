/*
 * Builds the pop-ups for received items and for the end of a special fight. Each one creates its
 * effect by number, fills in slots or a rank line, and ends in `showPopup`, which plays the sound,
 * arms the tap and adds the pop-up to the running scene. The same continuation goes to the
 * timeline's end and to the tap, and both run it through `finish`.
 */
#include "engine/ui/Text.h"
#include "src/Layout/LayoutDefinition.h"
#include "src/Manager/SceneManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/Animation.h"
#include "src/Public/Utils.h"

namespace brenvale {

namespace {

constexpr int oneRowEffect = 99;
constexpr int twoRowsEffect = 25;
constexpr int victoryEffect = 110;
constexpr int defeatEffect = 111;
constexpr int popupSound = 32;

constexpr int slotCount = 8;
constexpr int slotsInRow = 4;

// Items past the eighth are not shown, but they stay in the list.
int countShown(const Items& items) {
    return std::min(static_cast<int>(items.size()), slotCount);
}

std::string rewardSlot(int number) {
    return fmt::format("wuping{}", number);
}

std::string victorySlot(int number) {
    return fmt::format("wupin{}", number);
}

void setX(Node& node, float x) {
    node.setPosition({x, node.position().y});
}

// Spreads the slots evenly around the middle. Slots 1 to 3 land at -139.06, 8 and 155.06; slots 5
// and 6 at -65.53 and 81.53. When `last` is below `first`, as with no items, nothing moves.
void centerRewardRow(const Node& popup, int first, int last) {
    constexpr float middle = 8;
    constexpr float pitch = 147.06f;
    for (int number = first; number <= last; ++number)
        setX(*popup.get(rewardSlot(number)), middle + pitch * static_cast<float>(2 * number - first - last) / 2);
}

/// Fewer than four move to the middle; more keep the designer's places.
void centerVictorySlots(const Node& popup, int count) {
    // Indexed by the count, in units of the pitch. With three items the first takes the middle,
    // the second stands at plus one pitch and the third at minus one.
    const std::vector<float> placesByCount[] = {{}, {0}, {-0.5f, 0.5f}, {0, 1, -1}};
    if (count >= std::ssize(placesByCount))
        return;
    const float pitch = popup.get(victorySlot(1))->size().x + 16;
    for (int number = 1; const float place : placesByCount[count])
        setX(*popup.get(victorySlot(number++)), place * pitch);
}

void fillSlot(Node& slot, const Item& item, std::string_view caption) {
    item.updateGrid(slot);
    slot.get<Text>(caption)->setText(item.getName());
}

void appendRewards(const FightOverPOD& fight, Items& items) {
    const auto append = [&](int number, std::optional<int> amount) {
        // An empty amount compares as less than 0, so a reward that is missing, zero or negative
        // adds no item.
        if (amount > 0)
            items.push_back(itemManager->createStaticItem(number, *amount));
    };
    append(10207001, fight.exp);
    append(10204001, fight.money);
    append(10208001, fight.zhenqi);
    append(10211001, fight.prestige);
}

// The first value that applies wins, in this order. The first three must be above zero, while the
// ladder score only has to be present, so 0 gives a line too. A score of -12 takes tip 10907 and
// shows 12, since the sign is expressed by the tip alone.
std::optional<std::string> rankLine(const FightOverPOD& fight) {
    const auto line = [](int tip, long long number) {
        return utils->getLanguageByTipId(tip).value_or("") + std::to_string(std::abs(number));
    };
    if (fight.pvprank > 0)
        return line(10417, *fight.pvprank);
    if (fight.jobPvpRank > 0)
        return line(10418, *fight.jobPvpRank);
    if (fight.society_score > 0)
        return line(10421, *fight.society_score);
    if (fight.ladderScore)
        return line(*fight.ladderScore < 0 ? 10907 : 10906, *fight.ladderScore);
    return std::nullopt;
}

void showRank(const Node& popup, const FightOverPOD& fight) {
    const auto label = popup.get<Text>("Text_19");
    const auto line = rankLine(fight);
    label->setVisible(line.has_value());
    if (line)
        label->setText(*line);
}

} // namespace

void Animation::createGetItemAnimation(const Items& items, Continuation callback) const {
    const int count = countShown(items);
    const bool oneRow = count <= slotsInRow;
    // The callback is copied here because it is moved into `showPopup` below.
    const auto popup = createAnimationPlayOneById(oneRow ? oneRowEffect : twoRowsEffect, callback);
    // With five to eight items the first row is full and keeps its places; only the second row is
    // centred.
    centerRewardRow(*popup, oneRow ? 1 : slotsInRow + 1, count);

    for (int number = 1; number <= slotCount; ++number) {
        // A slot that the chosen layout lacks is passed over, so one loop serves both layouts.
        if (!popup->find(rewardSlot(number)))
            continue;
        const auto slot = popup->get<ImageView>(rewardSlot(number));
        if (number > count) {
            slot->setVisible(false);
            continue;
        }
        const auto& item = *items[number - 1];
        slot->setImage(imageFile(item.getQuaIcon()));
        fillSlot(*slot, item, "Text_1");
    }
    showPopup(popup, std::move(callback));
}

void Animation::specialFightSuccess(const FightOverPOD& fight, Items& items) const {
    // The rewards go behind the items already in the caller's list, so those take the first slots.
    // This must come before the count. A second call with the same list would append the rewards
    // again.
    appendRewards(fight, items);
    const int count = countShown(items);
    const auto leave = [] { combat->specialFightBackPreUI(true); };
    const auto popup = createAnimationPlayOneById(victoryEffect, leave);

    for (int number = 1; number <= slotCount; ++number) {
        auto& slot = *popup->get(victorySlot(number));
        slot.setVisible(number <= count);
        if (number <= count) {
            fillSlot(slot, *items[number - 1], "mingzi_0");
            // The slot runs this action itself, so the plain reference is enough.
            slot.run(after(250ms, [&slot] { slot.setOpacity(255); }));
        }
    }
    showRank(*popup, fight);
    centerVictorySlots(*popup, count);
    if (count == 0)
        popup->get("qi")->setVisible(false);
    showPopup(popup, leave);
}

void Animation::specialFightFailure(const FightOverPOD& fight) const {
    const auto leave = [] { combat->specialFightBackPreUI(false); };
    const auto popup = createAnimationPlayOneById(defeatEffect, leave);
    showRank(*popup, fight);
    // A fight without a type never equals the constant and keeps both nodes visible.
    if (fight.type == combat->CB_TYPE_SOCIETY_WAR) {
        popup->get("Node_1")->setVisible(false);
        popup->get("qi")->setVisible(false);
    }
    showPopup(popup, leave);
}

void Animation::showPopup(const Effect& popup, Continuation continuation) const {
    auto& background = *popup->get<Widget>("Panel_1");
    // The background belongs to the pop-up and will hold this function, so it captures the pop-up
    // by plain reference; a shared pointer would form a cycle.
    const auto close = [&self = *popup, continuation = std::move(continuation)] { finish(self, continuation); };
    background.setTouchEnabled(true);
    // The click handler is registered only after 800 ms, so a tap left over from the screen before
    // does not close the pop-up at once.
    background.run(after(800ms, [&background, close] { utils->registeredClickEvent(background, close); }));

    soundManager->playEffect(popupSound);
    if (const auto scene = sceneManager->getRunningScene()) {
        // Replaces the place from the effect's row with the centre that was taken when `Animation`
        // was constructed.
        popup->setPosition(_center);
        scene->add(popup, LayoutDefinition::ZORDER_UI_TOP_GUIDE2);
    }
}

} // namespace brenvale
