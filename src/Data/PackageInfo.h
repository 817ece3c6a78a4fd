#pragma once

#include "src/Data/GoodsItem.h"

#include <vector>

namespace brenvale::Data {

/// The player's bag.
class PackageInfo {
public:
    static constexpr std::string_view moduleName = "Data.PackageInfo";

    using Goods = std::vector<std::shared_ptr<const GoodsItem>>;

    static void rqPackageData();
    /// Replaces the bag whole.
    void itemsHandle(const Json& value);

    /// What has not expired, in the server's order.
    [[nodiscard]] Goods getPackageList() const;

private:
    static void rqRet(std::string_view result);

    Goods packageGoods;
};

} // namespace brenvale::Data
