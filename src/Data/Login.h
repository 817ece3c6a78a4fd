#pragma once

#include "src/Prelude.h"
#include "src/Public/Json.h"

#include <nlohmann/json.hpp>

namespace brenvale::Data {

/// The account: the guest login, and the token that every later request carries.
class Login {
public:
    static constexpr std::string_view moduleName = "Data.Login";

    Login();

    /// Logs in as this device's guest, and goes on with `rqPlayerInfo`.
    static void rqLogin();
    /// Fetches the player's record and opens the main scene. After a failure it tries again, as often as the player
    /// closes the box.
    static void rqPlayerInfo();

    void accountHandle(const Json& value);
    /// Refuses a text that could not stand in a header, or would make it too long.
    void tokenHandle(const Json& value);

    [[nodiscard]] const Json& getAccountData() const { return accountData; }
    /// Empty until the server has sent one.
    [[nodiscard]] const std::string& getToken() const { return token; }

    /// Reserved: nothing reads it.
    const bool bFirstLogin = true;

private:
    static void rqRet(std::string_view result);

    Json accountData = Json::object();
    std::string token;
};

} // namespace brenvale::Data
