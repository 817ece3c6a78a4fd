/*
 * Turns rows of the economy's sheets into typed records, column by column. An advert and a chest
 * pass their whole row on to Prize, whose columns lie flat among their own. EffectConfig is the
 * exception: it asks for its module itself and picks one record by position.
 */
#include "src/Config/Leftovers.h"

namespace brenvale {

Prize Prize::from(const DataValue& cells) {
    // A blank itemID stays absent and does not become 0. The cast takes the sheet's number as it
    // is: a gotNbr of 30 with saleType 2 means 30 seconds, with saleType 1 a count of 30.
    return {.itemID = optionalCell(cells, "itemID", &DataValue::asInt),
            .gotNbr = cells.at("gotNbr").asInt(),
            .saleType = static_cast<SaleType>(cells.at("saleType").asInt()),
            .optType = cells.at("optType").asInt(),
            .validNbr = cells.at("validNbr").asInt(),
            .validTime = cells.at("validTime").asInt()};
}

AdvertRow AdvertRow::from(const DataValue& cells) {
    return {.id = cells.at("id").asInt(),
            .adverName = cells.at("adverName").asInt(),
            .desc = cells.at("desc").asInt(),
            .priceType = cells.at("priceType").asInt(),
            .adverOdds = cells.at("adverOdds").asInt(),
            .prize = Prize::from(cells)};
}

ChestRow ChestRow::from(const DataValue& cells) {
    // Name and description are read as text here, where an advert's are numbers.
    return {.id = cells.at("id").asInt(),
            .cachaName = cells.at("cachaName").asText(),
            .desc = cells.at("desc").asText(),
            .cachaOdds1 = cells.at("cachaOdds1").asInt(),
            .cachaOdds5 = cells.at("cachaOdds5").asInt(),
            .prize = Prize::from(cells)};
}

BuffRow BuffRow::from(const DataValue& cells) {
    // Only the parameter may be blank, so a reader must tell "none" from 0.
    return {.id = cells.at("id").asInt(),
            .desc = cells.at("desc").asInt(),
            .buffType = cells.at("buffType").asInt(),
            .buffParameter = optionalCell(cells, "buffParameter", &DataValue::asInt)};
}

DiscreteDataRow DiscreteDataRow::from(const DataValue& cells) {
    // The cell stays text; whoever needs the number has to convert it.
    return {.id = cells.at("id").asInt(), .data = cells.at("data").asText()};
}

ShopRow ShopRow::from(const DataValue& cells) {
    return {.id = cells.at("id").asInt(),
            .goodsName = cells.at("goodsName").asInt(),
            .desc = cells.at("desc").asInt(),
            .storeType = cells.at("storeType").asInt(),
            .priceType = cells.at("priceType").asInt(),
            .priceNbr = cells.at("priceNbr").asInt(),
            .gotNbr = cells.at("gotNbr").asInt(),
            .validNbr = cells.at("validNbr").asInt(),
            .validTime = cells.at("validTime").asInt()};
}

std::optional<EffectConfig> EffectConfig::read(int position) {
    // The return type is spelled out because the two returns differ, nullopt and a record, and
    // could not be deduced.
    return readConfig("Config.effect_config", [position](const DataValue& list) -> std::optional<EffectConfig> {
        // The position is the key in the list; the record's id is a separate field.
        const auto* record = list.find(position);
        if (!record)
            return std::nullopt;
        // The strings are copied into the result, which therefore does not depend on the list once
        // the callback ends.
        return EffectConfig{.id = record->at("id").asInt(),
                            .name = record->at("name").asText(),
                            .effectType = static_cast<Type>(record->at("effectType").asInt()),
                            .actName = optionalCell(*record, "actName", &DataValue::asText)};
    });
}

} // namespace brenvale
