/*
 * Chooses an effect number from an item's properties and lays that effect over a node. The
 * choosing functions return nothing when no overlay is due, and `setOverlay` then just removes the
 * old one. Each kind of overlay has its own child name, so different kinds can lie on one node
 * together.
 */
#include "src/Public/Animation.h"

namespace brenvale {

namespace {

constexpr int receiveEffect = 107;
constexpr Vec2 receiveMargin{22, 26};

// Quality 1 to 5 picks the pair and the level picks within it. Quality 3 gives none at level 4, 89
// at levels 5 to 8 and 90 from level 9.
std::optional<int> glowEffect(const Item& item) {
    struct Glow {
        int faint, strong;
    };
    constexpr Glow byQuality[] = {{87, 88}, {85, 86}, {89, 90}, {81, 82}, {83, 84}};

    const int quality = item.getQua();
    const int level = item.getStrongLevel();
    if (level < 5 || quality < 1 || quality > std::ssize(byQuality))
        return std::nullopt;
    const auto glow = byQuality[quality - 1];
    return level < 9 ? glow.faint : glow.strong;
}

// A missing attribute type counts as 0 and gives no overlay. Levels 0 to 10 give 100, 11 to 20
// give 101, 21 to 30 give 102, and a level outside that range gives 113.
std::optional<int> devourEffect(const Item& item) {
    if (item.getEquipMagicAttType().value_or(0) == 0)
        return std::nullopt;
    const int level = item.getEquipMagicLevel();
    if (level < 0 || level > 30)
        return 113;
    return level <= 10 ? 100 : level <= 20 ? 101 : 102;
}

// Only an item with exactly four of these attributes gets an overlay; the grade then picks which.
std::optional<int> purificationEffect(const Item& item) {
    if (item.getEquipJhAtt().size() != 4)
        return std::nullopt;
    switch (item.getEquipGrade()) {
    case 1: return 103;
    case 2: return 104;
    case 3: return 105;
    default: return 112;
    }
}

void removeOverlay(Node& node, std::string_view name) {
    if (const auto overlay = node.child(name))
        overlay->removeFromParent();
}

} // namespace

void Animation::equipEffectAddToNode(const Item& item, Node& node) const {
    setOverlay(node, ANIMATION_EQUIP_GLOW, glowEffect(item));
}

void Animation::addEquipEffect(Node& node, const Item* item) const {
    if (!item)
        return removeEquipEffect(node);
    setOverlay(node, ANIMATION_EQUIP_TUNSHI, devourEffect(*item));
    setOverlay(node, ANIMATION_EQUIP_JINGHUA, purificationEffect(*item));
}

void Animation::removeEquipEffect(Node& node) {
    removeOverlay(node, ANIMATION_EQUIP_TUNSHI);
    removeOverlay(node, ANIMATION_EQUIP_JINGHUA);
}

void Animation::addGoodsEffect(Node& node, const Item* item) const {
    setOverlay(node, ANIMATION_BACKPACK_ITEM, item ? item->getEffectId() : std::nullopt);
}

void Animation::removeGoodsEffect(Node& node) {
    removeOverlay(node, ANIMATION_BACKPACK_ITEM);
}

void Animation::addReceiveGoodsEffect(Node& node, bool is) const {
    addReceiveGoodsEffect1(node, is);
    // The child exists here only if `is` was true. A node of 178 by 74 with a sprite of 100 by 50
    // gives (200, 100) / (100, 50), a scale of 2 both ways.
    if (const auto glow = node.child(ANIMATION_RECEIVE_GOODS))
        glow->setScale((node.size() + receiveMargin) / glow->get("Sprite_1")->size());
}

void Animation::addReceiveGoodsEffect1(Node& node, bool is) const {
    setOverlay(node, ANIMATION_RECEIVE_GOODS, is ? std::optional(receiveEffect) : std::nullopt);
}

void Animation::setOverlay(Node& node, std::string_view name, std::optional<int> idx) const {
    // Removing first keeps a single overlay under the name, however often this is called.
    removeOverlay(node, name);
    if (!idx)
        return;
    const auto overlay = node.add(createAnimationPlayById(*idx));
    overlay->setName(name);
    // Replaces the place from the effect's row, which `createAnimationPlayById` has just set.
    overlay->setPosition(node.size() / 2.0f);
}

} // namespace brenvale
