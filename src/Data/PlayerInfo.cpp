/*
 * Requests the player's data, a revive or the recovery values, and turns the server's JSON into a
 * PlayerRecord. The two handlers write the record, while the request callbacks look only at the
 * result and log it or dispatch an event. The events carry no values, so a listener has to read
 * the record through getData.
 */
#include "src/Data/PlayerInfo.h"

#include "src/Data/ReplyPart.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/Network/NetworkMsg.h"
#include "src/Public/EventDefinition.h"
#include "src/Public/Global.h"
#include "src/Public/Log.h"

namespace brenvale::Data {

namespace {

// Works on its own copy and touches four members only. A record with life 3 and gem 50, given
// {"life": 2}, comes back with life 2, gem 50 and no enegry.
PlayerRecord withRecovery(PlayerRecord record, const Json& value) {
    record.enegry = optionalMember(value, "enegry", asNumber);
    record.enegry_inc_time = optionalMember(value, "enegry_inc_time", asNumber);
    record.life = optionalMember(value, "life", asNumber);
    record.life_inc_time = optionalMember(value, "life_inc_time", asNumber);
    return record;
}

PlayerRecord recordFrom(const Json& value) {
    // Starts from an empty record, so that nothing of an earlier one survives.
    auto record = withRecovery({}, value);
    record.gem = optionalMember(value, "gem", asNumber);
    record.rankScore = optionalMember(value, "rankScore", asNumber);
    record.vip = optionalMember(value, "vip", asNumber);
    record.cancelAdv = optionalMember(value, "cancelAdv", asNumber);
    record.buff = optionalMember(value, "buff", asTable);
    record.finishRecord = optionalMember(value, "finishRecord", asTable);
    record.package = optionalMember(value, "package", asTable);
    return record;
}

} // namespace

void PlayerInfo::rqPlayerData() {
    networkManager->httpSend(NETWORK_GETPLAYERINFO, rqRet);
}

void PlayerInfo::rqRet(std::string_view result) {
    if (result == HTTP_RESPONSE_SUCC)
        log("请求玩家数据成功...");
}

void PlayerInfo::rqPlayerRevive() {
    networkManager->httpSend(NETWORK_REVIVE, rqReviveRet);
}

bool PlayerInfo::rqReviveRet(std::string_view result) {
    if (result != HTTP_RESPONSE_SUCC)
        return false;
    // The event goes out before the result is returned, and a failed revive dispatches nothing.
    events().dispatch(EVENT_REVIVE_PLAYER);
    return true;
}

void PlayerInfo::rqPlayerRecoveryData() {
    networkManager->httpSend(NETWORK_GET_RECOVERY_DATA, rqPlayerRecoveryDataRet);
}

void PlayerInfo::rqPlayerRecoveryDataRet(std::string_view result) {
    // userRecoveryHandle dispatches nothing itself, so this event is what announces the recovery
    // values.
    if (result == HTTP_RESPONSE_SUCC)
        events().dispatch(EVENT_REFERSH_POWER_BLOOD_DIA);
}

void PlayerInfo::userHandle(const Json& value) {
    print("刷新玩家数据...");
    // The record is complete before it is assigned, so a member of the wrong type leaves the old
    // one standing.
    playerData = recordFrom(value);
    print("======================   life " + (playerData.life ? fmt::format("{}", *playerData.life) : "none"));
    // Must follow the assignment, or listeners would read the old record.
    events().dispatch(EVENT_REFERSH_POWER_BLOOD_DIA);
}

void PlayerInfo::userRecoveryHandle(const Json& value) {
    playerData = withRecovery(playerData, value);
}

} // namespace brenvale::Data
