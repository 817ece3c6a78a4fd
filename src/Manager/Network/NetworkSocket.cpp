/*
 * Carries messages over one WebSocket as text frames, each an id of eight decimal digits followed
 * by the body. A received frame goes through `decode`, which turns the body into JSON by the id's
 * message type, and then to `wsMessageHandle`, which calls the handler for that id. `send` takes a
 * body that is already encoded and only puts the id in front.
 */
#include "engine/core/Number.h"
#include "engine/net/Protobuf.h"
#include "src/Config.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Public/Log.h"
#include "src/network/pb/net.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brenvale {

namespace {

constexpr std::size_t idDigits = 8;
// The largest id that fits `idDigits`; a ninth digit would be read as the start of the body.
constexpr int highestId = 99'999'999;
constexpr std::string_view rule = "==========================================";

} // namespace

struct NetworkManager::Received {
    int id;
    Json message;
};

void NetworkManager::initWebsocket() {
    const auto url = *GAME_SERVER_PORT_WEBSOCKET;
    const auto opened = [url] { print("网络连接成功 " + url); };
    const auto received = [](const std::string& frame) {
        print("收到消息 = ", frame.size(), fmt::format("{:?}", frame));
        if (const auto decoded = decode(frame))
            wsMessageHandle(decoded->id, decoded->message);
    };
    const auto failed = [](const std::string& reason) { print("网络错误", reason); };
    // Each connection remembers its own number. If connection 1 is replaced by 2 and reports its
    // end late, 1 no longer matches, and the new connection stays.
    const auto closed = [this, number = ++_connectionNumber] {
        print("网络连接关闭");
        if (number == _connectionNumber)
            websocket.reset();
    };
    websocket.emplace(url, weak_from_this(), WebSocket::Handlers{opened, received, failed, closed});
}

void NetworkManager::send(int id, std::string_view body) {
    if (!websocket)
        return log("message %d is not sent: there is no connection", id);
    websocket->sendText(encode(id, body));
}

std::string NetworkManager::encode(int id, std::string_view body) {
    if (id < 0 || id > highestId)
        fail("{} is not a message id", id);
    // Id 42 with the body `abc` becomes `00000042abc`.
    return fmt::format("{:0{}}{}", id, idDigits, body);
}

std::optional<NetworkManager::Received> NetworkManager::decode(std::string_view frame) {
    // `substr` cuts short without complaint, so a frame of `12` would pass as id 12 but for the
    // size test below.
    const auto number = parseNumber<unsigned>(frame.substr(0, idDigits));
    if (frame.size() < idDigits || !number) {
        log("a message is dropped: it has no id");
        return std::nullopt;
    }
    const int id = static_cast<int>(*number);
    const auto type = netMessageProto(id);
    if (!type)
        return Received{id};
    auto message = require<Protobuf>()->decode(*type, frame.substr(idDigits));
    if (!message) {
        log("a message is dropped: the body of %d is not a %s", id, *type);
        return std::nullopt;
    }
    return Received{id, std::move(*message)};
}

void NetworkManager::wsMessageHandle(int id, const Json& message) {
    print(rule);
    print("-- 处理消息 ", id, message.dump());
    if (const auto handler = netMessageHandle(id))
        handler(message);
    else
        log("-- 不存在处理函数 msgId = %s, 协议是否是最新？", id);
    print(rule);
}

} // namespace brenvale
