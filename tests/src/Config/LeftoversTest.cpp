/*
 * Reads config tables straight from their sheets and checks rules that tie one table to another:
 * odds that sum to a fixed total, prizes and buffs that name existing rows, and ids that fall in
 * the right store. The fixture starts the game in its constructor, so the tables can be read from
 * a test's first line on.
 */
#include "src/Config/Leftovers.h"

#include "src/Data/GoodsItem.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

struct Leftovers : GameTest {
    Leftovers() { launchGame(); }
};

TEST_F(Leftovers, DrawsSumToTenThousandAndHandOutKnownItems) {
    const ConfigTable<Data::ItemRow> items("item");
    const ConfigTable<AdvertRow> adverts("adverN");
    const ConfigTable<ChestRow> chests("cachaN");
    std::array<int, 3> weights{};
    for (const auto& row : adverts) {
        weights[0] += row.adverOdds;
        EXPECT_TRUE(row.id == 23014 ? !row.prize.itemID : items.contains(row.prize.itemID.value())) << row.id;
        // Names take the odd numbers in the order of the ids: 23001 has 1 and 23014 has 2 * 13 + 1
        // = 27.
        EXPECT_EQ(row.adverName, 2 * (row.id - 23001) + 1);
    }
    for (const auto& row : chests) {
        weights[1] += row.cachaOdds1;
        weights[2] += row.cachaOdds5;
        EXPECT_TRUE(items.contains(row.prize.itemID.value())) << row.id;
        // Comparing the two conditions checks both directions: rows from 34016 on must count in
        // seconds, and no row below may.
        EXPECT_EQ(row.prize.saleType == Prize::SaleType::Seconds, row.id >= 34016);
    }
    EXPECT_THAT(weights, testing::Each(10000));
    EXPECT_EQ(adverts.size(), 14);
    EXPECT_EQ(chests.size(), 26);
}

TEST_F(Leftovers, ItemsNameKnownBuffsAndGoodsLieInTheirStores) {
    const ConfigTable<Data::ItemRow> items("item");
    const ConfigTable<BuffRow> buffs("buff");
    std::vector<int> withoutBuff;
    int number = 67;
    for (const auto& item : items) {
        if (item.buffID)
            EXPECT_TRUE(buffs.contains(*item.buffID) && item.buffID != 4010 && item.buffID != 4011) << item.id;
        else
            withoutBuff.push_back(item.id);
        // Integer division takes the tens digit, so a childtype of 61 belongs to itemtype 6.
        EXPECT_EQ(item.childtype.value() / 10, item.itemtype);
        EXPECT_EQ(item.itemName, number++);
        EXPECT_EQ(item.desc, number++);
    }
    // Each item uses two numbers in a row, for name and description, so going from 67 to 125 means
    // 58 numbers and 29 items.
    EXPECT_EQ(number, 125);
    EXPECT_THAT(withoutBuff, testing::ElementsAre(5006, 5007, 5008, 5010, 5015, 5060, 5061));
    EXPECT_ERROR(items.at(5009), "配置表item.xlsx不存在id = 5009 !");

    // The thousands of a goods id choose the store, and at() throws on any other thousand. Goods
    // 12003 would lie in store 2 with priceType 2 % 2 + 1 = 1, while the odd stores have priceType
    // 2.
    const std::map<int, int> storeOfThousand{{11, 1}, {12, 2}, {15, 3}, {34, 4}};
    const ConfigTable<ShopRow> shop("shopN");
    EXPECT_EQ(shop.size(), 30);
    for (const auto& goods : shop) {
        EXPECT_EQ(goods.storeType, storeOfThousand.at(goods.id / 1000));
        EXPECT_EQ(goods.priceType, goods.storeType % 2 + 1);
    }
}

TEST_F(Leftovers, OnlyTheGeneratedOnesGuardTheirIds) {
    const ConfigTable<DiscreteDataRow> limits("discreteData");
    EXPECT_EQ(limits.at(7).data, "999999");
    EXPECT_ERROR(limits.at(8), "配置表discreteData.xlsx不存在id = 8 !");

    EXPECT_EQ(EffectConfig::read(4).value().effectType, EffectConfig::Type::PARTICLE);
    EXPECT_TRUE(EffectConfig::read(5).value().actName);
    // An unknown effect gives an empty result here, whereas at() on a table raises an error.
    EXPECT_FALSE(EffectConfig::read(6));
}

} // namespace
} // namespace brenvale
