/*
 * Logs the device in as a guest and, once that succeeds, fetches the player's record and opens the
 * main scene. The request callbacks see only whether a request succeeded. The account and the
 * token come in through the two handlers, which keep them for the getters.
 */
#include "src/Data/Login.h"

#include "engine/io/Store.h"
#include "engine/net/Http.h"
#include "src/Data/PlayerInfo.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/Network/NetworkMsg.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Global.h"
#include "src/Public/UserDefault.h"

namespace brenvale::Data {

namespace {

constexpr int guestLogin = 0;
/// Every later request carries it, and a server refuses a header that is much longer.
constexpr std::size_t longestToken = 4096;

} // namespace

Login::Login() {
    // Nothing else here names PlayerInfo, though rqPlayerInfo asks for its data, so it is loaded
    // along with this module.
    require<PlayerInfo>();
}

void Login::rqLogin() {
    const Json message{{"type", guestLogin}, {"device", store().getInteger(setting::playerDevice)}};
    networkManager->httpSend(NETWORK_LOGIN, message, rqRet);
}

void Login::rqRet(std::string_view result) {
    if (result == HTTP_RESPONSE_SUCC)
        rqPlayerInfo();
}

void Login::rqPlayerInfo() {
    // Any result but success sends the same request again, and nothing here limits the number of
    // tries.
    networkManager->httpSend(NETWORK_GETPLAYERINFO, [](std::string_view result) {
        if (result == HTTP_RESPONSE_SUCC)
            sceneManager->open("SceneMain");
        else
            rqPlayerInfo();
    });
}

void Login::accountHandle(const Json& value) {
    accountData = value;
}

void Login::tokenHandle(const Json& value) {
    // The type is tested first, because get_ref throws on a value that is not a string.
    if (!value.is_string() || !fitsInHeader(value.get_ref<const std::string&>()))
        fail("expected a text without control characters");
    // The limit is inclusive and counts bytes: 4096 pass, 4097 do not. Both checks stand before
    // the assignment, so a refused text does not replace the current token.
    if (value.get_ref<const std::string&>().size() > longestToken)
        fail("expected a token of at most {} bytes", longestToken);
    token = value;
}

} // namespace brenvale::Data
