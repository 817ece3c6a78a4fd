#pragma once

#include "src/Prelude.h"
#include "src/Public/Json.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace brenvale::Data {

/// Fetches the ranking and shows it, for a build that registers the layout "LayoutRanking".
class Ranking {
public:
    static constexpr std::string_view moduleName = "Data.Ranking";

    /// What the layout is opened with. A list that a reply leaves out keeps its earlier value.
    struct Lists {
        std::optional<Json> rankList;
        std::optional<Json> myRank;
    };

    static void getRankingData();

    void rankTopHandle(const Json& value);
    void rankHandle(const Json& value);

private:
    Lists _lists;
};

} // namespace brenvale::Data
