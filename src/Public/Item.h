#pragma once

#include "engine/scene/Node.h"
#include "src/Prelude.h"

namespace brenvale {

/// What the effects and the reward pop-ups ask of an inventory's item.
struct Item {
    virtual ~Item() = default;

    [[nodiscard]] virtual std::string getName() const = 0;
    /// From 1 to 5: green, blue, purple, orange and red.
    [[nodiscard]] virtual int getQua() const = 0;
    /// The path of the quality's picture.
    [[nodiscard]] virtual std::string getQuaIcon() const = 0;
    [[nodiscard]] virtual int getStrongLevel() const = 0;
    /// The type of its devour attribute; nothing or 0 without one.
    [[nodiscard]] virtual std::optional<int> getEquipMagicAttType() const = 0;
    [[nodiscard]] virtual int getEquipMagicLevel() const = 0;
    /// Its purification attributes.
    [[nodiscard]] virtual std::vector<int> getEquipJhAtt() const = 0;
    [[nodiscard]] virtual int getEquipGrade() const = 0;
    [[nodiscard]] virtual std::optional<int> getEffectId() const = 0;
    /// Shows the item in a slot.
    virtual void updateGrid(Node& slot) const = 0;
};

using Items = std::vector<std::shared_ptr<const Item>>;

struct ItemManager {
    virtual ~ItemManager() = default;

    [[nodiscard]] virtual std::shared_ptr<const Item> createStaticItem(int number, int amount) = 0;
};

/// For a build with an inventory to publish; this one does not.
inline constexpr Global<ItemManager> itemManager{"ItemManager"};

} // namespace brenvale
