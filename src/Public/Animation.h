#pragma once

#include "engine/ui/Layout.h"
#include "src/Config/RequireConfig.h"
#include "src/Public/Combat.h"
#include "src/Public/Item.h"

#include <span>

namespace engine {
class Skeleton;
}

namespace brenvale {

// The names by which an overlay is found again under its node.
inline constexpr std::string_view ANIMATION_EQUIP_GLOW = "equipEffectAnimationName";
inline constexpr std::string_view ANIMATION_EQUIP_TUNSHI = "ANIMATION_EQUIP_TUNSHI";
inline constexpr std::string_view ANIMATION_EQUIP_JINGHUA = "ANIMATION_EQUIP_JINGHUA";
inline constexpr std::string_view ANIMATION_BACKPACK_ITEM = "ANIMATION_BACKPACK_ITEM";
inline constexpr std::string_view ANIMATION_RECEIVE_GOODS = "ANIMATION_RECEIVE_GOODS";

/// Builds visual effects. An effect's number is its id in `cfgLayoutAnimotion`, as that stood when this module loaded.
class Animation {
public:
    static constexpr std::string_view moduleName = "Public.Animation";

    using Effect = std::shared_ptr<Layout>;
    using Continuation = std::function<void()>;
    using EffectsByType = std::map<int, std::vector<EffectRow>>;

    explicit Animation(EffectsByType byType = {});

    // Playing effects, for the caller to add (Animation.cpp). One that is taken by number stands at its row's place.

    /// After the last frame it runs the callback and removes itself.
    [[nodiscard]] static Effect createAnimationPlayOne(std::string_view csb, Continuation callback = {});
    /// Looped.
    [[nodiscard]] static Effect createAnimationPlay(std::string_view csb);
    /// It stays on its last frame.
    [[nodiscard]] static Effect createAnimationPlay1(std::string_view csb);
    [[nodiscard]] Effect createAnimationPlayOneById(int idx, Continuation callback = {}) const;
    [[nodiscard]] Effect createAnimationPlayById(int idx) const;
    [[nodiscard]] Effect createAnimationPlayById1(int idx) const;
    [[nodiscard]] static std::shared_ptr<Skeleton> createSpine(std::string_view json, std::string_view atlas,
                                                               std::optional<std::string_view> animationName = {});

    /// Adds every effect of that type, its row's place taken relative to the position.
    void addToNode(Node& node, int type, Vec2 position) const;
    [[nodiscard]] std::string getCsbPath(int id) const { return row(id).path; }
    [[nodiscard]] std::vector<std::string> getCsbPathByGroup(int id) const;

    // Endless pulses and bobs (AnimationLoops.cpp).

    static ActionHandle addActionScaleToNode(Node& node);
    static ActionHandle addActionScaleToNodeByChat(Node& node);
    static ActionHandle addActionMoveUpAndDownNode(Node& node);
    static ActionHandle addActionMoveUpAndDownNode1(Node& node);
    static ActionHandle addActionMoveUpAndDownNode2(Node& node);
    static ActionHandle addActionMoveUpAndDownNode3(Node& node);
    static ActionHandle addActionFightforceChange(Node& node);
    /// Pulses the children "Sprite_1" and "Sprite_2", if it has both.
    static void addActionScaleToNodeByTip(Node& node);

    // Looped effects over the middle of a node (AnimationOverlays.cpp). Each call replaces its own earlier overlay.

    /// The glow of strengthened equipment. A quality that has no colour has no glow.
    void equipEffectAddToNode(const Item& item, Node& node) const;
    /// The devour and the purification overlays. The item may be null, here and for the goods.
    void addEquipEffect(Node& node, const Item* item) const;
    static void removeEquipEffect(Node& node);
    void addGoodsEffect(Node& node, const Item* item) const;
    static void removeGoodsEffect(Node& node);
    /// The glow around a button that collects a reward, stretched to the button.
    void addReceiveGoodsEffect(Node& node, bool is) const;
    /// Likewise at its own size, for large buttons.
    void addReceiveGoodsEffect1(Node& node, bool is) const;

    // Pop-ups over the running scene, of up to eight items (AnimationPopups.cpp). Each closes when its timeline ends,
    // or earlier by a tap.

    void createGetItemAnimation(const Items& items, Continuation callback = {}) const;
    /// Appends the fight's rewards to the items.
    void specialFightSuccess(const FightOverPOD& fight, Items& items) const;
    void specialFightFailure(const FightOverPOD& fight) const;

private:
    [[nodiscard]] const EffectRow& row(int id) const;
    [[nodiscard]] std::span<const EffectRow> rowsOfType(int type) const;
    [[nodiscard]] Effect placed(Effect effect, int idx) const;
    /// Without an effect number it only removes the overlay.
    void setOverlay(Node& node, std::string_view name, std::optional<int> idx) const;
    void showPopup(const Effect& popup, Continuation continuation) const;
    /// The effect leaves even if the continuation fails.
    static void finish(Node& effect, const Continuation& continuation);

    std::shared_ptr<const ConfigTable<EffectRow>> _effects;
    EffectsByType _byType;
    Vec2 _center;
};

inline constexpr Global<Animation> animation{"Animation"};

} // namespace brenvale
