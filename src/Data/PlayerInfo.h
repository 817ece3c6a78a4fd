#pragma once

#include "src/Prelude.h"
#include "src/Public/Json.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace brenvale::Data {

/// What the server knows of the player. It may leave out any member.
struct PlayerRecord {
    /// Stamina.
    std::optional<double> enegry;
    std::optional<double> enegry_inc_time;
    /// Revives left.
    std::optional<double> life;
    std::optional<double> life_inc_time;
    /// Star diamonds, the game's currency.
    std::optional<double> gem;
    std::optional<double> rankScore;
    std::optional<double> vip;
    /// Whether adverts are switched off.
    std::optional<double> cancelAdv;
    std::optional<Json> buff;
    std::optional<Json> finishRecord;
    std::optional<Json> package;

    bool operator==(const PlayerRecord&) const = default;
};

/// Keeps the player's record, which only the two reply handlers change.
class PlayerInfo {
public:
    static constexpr std::string_view moduleName = "Data.PlayerInfo";

    static void rqPlayerData();
    static void rqPlayerRevive();
    static void rqPlayerRecoveryData();

    /// Replaces the record whole.
    void userHandle(const Json& value);
    /// Replaces stamina, revives and their two times; one that is left out is cleared.
    void userRecoveryHandle(const Json& value);

    [[nodiscard]] const PlayerRecord& getData() const { return playerData; }

private:
    static void rqRet(std::string_view result);
    static bool rqReviveRet(std::string_view result);
    static void rqPlayerRecoveryDataRet(std::string_view result);

    PlayerRecord playerData;
};

} // namespace brenvale::Data
