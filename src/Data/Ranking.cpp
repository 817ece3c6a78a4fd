/*
 * Requests the ranking and, on success, opens its layout with the lists that the two handlers have
 * stored.
 */
#include "src/Data/Ranking.h"

#include "src/Manager/LayoutManager.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/Network/NetworkMsg.h"
#include "src/Public/Global.h"

namespace brenvale::Data {

void Ranking::getRankingData() {
    networkManager->httpSend(NETWORK_RANKING, [](std::string_view result) {
        // The request is static, so the callback finds the lists through the module. A list that
        // has never arrived is passed on empty.
        if (result == HTTP_RESPONSE_SUCC)
            layoutManager->open("LayoutRanking", require<Ranking>()->_lists);
    });
}

void Ranking::rankTopHandle(const Json& value) {
    _lists.rankList = value;
}

void Ranking::rankHandle(const Json& value) {
    _lists.myRank = value;
}

} // namespace brenvale::Data
