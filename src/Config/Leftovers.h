#pragma once

#include "src/Config/ConfigTable.h"

namespace brenvale {

// The rows of the economy's sheets, which the game does not load; those of `item` are Data::ItemRow. Their names and
// descriptions are numbers of an older list of texts, and mean nothing to getLanguageById.

/// What an advert or a chest hands out.
struct Prize {
    enum class SaleType { Count = 1, Seconds = 2 };

    std::optional<int> itemID;
    int gotNbr;
    /// What `gotNbr` measures.
    SaleType saleType;
    int optType;
    int validNbr;
    int validTime;

    [[nodiscard]] static Prize from(const DataValue& cells);
};

/// Of the sheet `adverN`.
struct AdvertRow {
    int id;
    int adverName;
    int desc;
    int priceType;
    /// Its weight in the draw.
    int adverOdds;
    Prize prize;

    [[nodiscard]] static AdvertRow from(const DataValue& cells);
};

/// Of the sheet `cachaN`.
struct ChestRow {
    int id;
    std::string cachaName;
    std::string desc;
    /// Its weights in a single and in a five-fold draw.
    int cachaOdds1;
    int cachaOdds5;
    Prize prize;

    [[nodiscard]] static ChestRow from(const DataValue& cells);
};

struct BuffRow {
    int id;
    int desc;
    int buffType;
    std::optional<int> buffParameter;

    [[nodiscard]] static BuffRow from(const DataValue& cells);
};

/// The limits of stamina, revives and star diamonds, each a number written as text.
struct DiscreteDataRow {
    int id;
    std::string data;

    [[nodiscard]] static DiscreteDataRow from(const DataValue& cells);
};

/// Of the sheet `shopN`.
struct ShopRow {
    int id;
    int goodsName;
    int desc;
    int storeType;
    int priceType;
    int priceNbr;
    int gotNbr;
    int validNbr;
    int validTime;

    [[nodiscard]] static ShopRow from(const DataValue& cells);
};

/// A record of the hand-written list `effect_config`.
struct EffectConfig {
    enum class Type { PARTICLE = 1, ANIMATION = 2 };

    int id;
    std::string name;
    Type effectType;
    std::optional<std::string> actName;

    /// Nothing for a position that the list lacks.
    [[nodiscard]] static std::optional<EffectConfig> read(int position);
};

} // namespace brenvale
