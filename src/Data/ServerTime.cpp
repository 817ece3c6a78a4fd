/*
 * Asks for the server's time and keeps how far the device's clock is ahead of it.
 */
#include "src/Data/ServerTime.h"

#include "src/Data/ReplyPart.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Manager/Network/NetworkMsg.h"
#include "src/Public/Global.h"
#include "src/Public/Log.h"

namespace brenvale::Data {

void ServerTime::rqServerTime() {
    networkManager->httpSend(NETWORK_GET_SERVERTIME, rqRet);
}

void ServerTime::rqRet(std::string_view result) {
    if (result == HTTP_RESPONSE_SUCC)
        log("请求server时间成功...");
}

void ServerTime::timeHandle(const Json& value) {
    // Counted in whole seconds: a device at 1000 s and a server at 990500 ms give 1000 - 990 = 10,
    // which getServerTime takes off again.
    timeInterval = wallClock() - std::chrono::floor<std::chrono::seconds>(asMoment(value));
    print("获取服务器时间差:", timeInterval.count());
}

} // namespace brenvale::Data
