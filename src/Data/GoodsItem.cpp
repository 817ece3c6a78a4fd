/*
 * Joins an entry of the bag, decoded from JSON, with its row of the item table. setData copies
 * both into the object, so the getters need no further lookup in that table; names go through the
 * numbered texts, and validity is measured against the server's time.
 */
#include "src/Data/GoodsItem.h"

#include "engine/io/Files.h"
#include "src/Config/RequireConfig.h"
#include "src/Data/ServerTime.h"
#include "src/Public/Log.h"

namespace brenvale::Data {

ItemRow ItemRow::from(const DataValue& cells) {
    return {.id = cells.at("id").asInt(),
            .itemName = cells.at("itemName").asInt(),
            .itemtype = cells.at("itemtype").asInt(),
            .childtype = optionalCell(cells, "childtype", &DataValue::asInt),
            .buffID = optionalCell(cells, "buffID", &DataValue::asInt),
            .desc = cells.at("desc").asInt(),
            .itemResource = optionalCell(cells, "itemResource", &DataValue::asText)};
}

BagEntry BagEntry::from(const Json& value) {
    const auto id = optionalMember(value, "item_id", asInteger);
    // The id is required because it finds the row; a missing time is meaningful and stays absent.
    if (!id)
        fail("a bag entry has no item_id");
    return {*id, optionalMember(value, "time", asMoment)};
}

void GoodsItem::setData(const BagEntry& entry) {
    // The row comes first: an unknown id throws here, before the old entry is replaced.
    cfgData = cfgItem->at(entry.item_id);
    dynamicData = entry;
}

std::optional<std::string> GoodsItem::getName() const {
    return getLanguageById(cfgData.itemName);
}

std::optional<std::string> GoodsItem::getDesc() const {
    return getLanguageById(cfgData.desc);
}

std::optional<std::string> GoodsItem::getIconFileName() const {
    if (cfgData.itemResource && files().exists(*cfgData.itemResource))
        return cfgData.itemResource;
    log("物品：%d, 没有图片：%s", cfgData.id, cfgData.itemResource.value_or(""));
    return std::nullopt;
}

GoodsItem::Validity GoodsItem::isValid() const {
    // Check valid before left: the -1 s returned here also arises for an item that expired a
    // second ago.
    if (!dynamicData.time)
        return {true, noTimeLimit};
    // The expiry is cut to whole seconds: 100.9 against a server time of 100 leaves 0, which no
    // longer counts as valid.
    const auto left =
        std::chrono::floor<std::chrono::seconds>(*dynamicData.time) - require<ServerTime>()->getServerTime();
    return {left > 0s, left};
}

} // namespace brenvale::Data
