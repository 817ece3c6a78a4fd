/*
 * Requests the player's data, keeps the bag that itemsHandle receives, and hands out the goods
 * that are still valid.
 */
#include "src/Data/PackageInfo.h"

#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/Network/NetworkMsg.h"
#include "src/Public/Global.h"
#include "src/Public/Log.h"

#include <nlohmann/json.hpp>

namespace brenvale::Data {

void PackageInfo::rqPackageData() {
    networkManager->httpSend(NETWORK_GETPLAYERINFO, rqRet);
}

void PackageInfo::rqRet(std::string_view result) {
    if (result == HTTP_RESPONSE_SUCC)
        log("请求背包数据成功...");
}

void PackageInfo::itemsHandle(const Json& value) {
    // The new bag is built aside, so an entry that cannot be read leaves the old one in place.
    Goods goods;
    for (const auto& entry : asList(value))
        goods.push_back(std::make_shared<GoodsItem>(BagEntry::from(entry)));
    packageGoods = std::move(goods);
}

PackageInfo::Goods PackageInfo::getPackageList() const {
    // Filters a copy of the list, which shares its items with the bag. Expired goods stay in the
    // bag, and validity is tested anew at each call.
    auto goods = packageGoods;
    std::erase_if(goods, [](const auto& item) { return !item->isValid().valid; });
    return goods;
}

} // namespace brenvale::Data
