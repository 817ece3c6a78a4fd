/*
 * Turns outgoing messages into a numeric id with an encoded body and maps incoming ids back to a
 * handler and a body type. The send functions fix the id and type name, then go through one helper
 * that encodes and hands over to the network manager. For a received id the two lookups at the end
 * are separate switches, so a new server message needs a case in the first, and one in the second
 * if it has a body.
 */
#include "src/network/pb/net.h"

#include "engine/net/Protobuf.h"
#include "src/Manager/Network/NetworkManager.h"
#include "src/Public/Log.h"

#include <nlohmann/json.hpp>

namespace brenvale {

namespace net {

namespace {

void send(int id, std::string_view type, const Json& message) {
    // The body is encoded before the network manager's send begins, so an encoder that throws
    // leaves nothing sent.
    networkManager->send(id, require<Protobuf>()->encode(type, message));
}

/// The game acts on none of the server's messages, and each handler says so.
void askForHandler(std::string_view name, const Json& message) {
    // A null message has no body to print, and only the handler's name is logged.
    if (!message.is_null())
        print(message.dump());
    log("请实现函数:net.%s", name);
}

// clang-format off
void test_sendToClient1(const Json& message) { askForHandler(__func__, message); }
void test_sendToClient3(const Json& message) { askForHandler(__func__, message); }
void test_sendToClient4(const Json& message) { askForHandler(__func__, message); }
void testa_sendToClient1(const Json& message) { askForHandler(__func__, message); }
void testa_sendToClient3(const Json& message) { askForHandler(__func__, message); }
void testa_sendToClient4(const Json& message) { askForHandler(__func__, message); }

} // namespace

void test_sendToServer1() { networkManager->send(1000000); }
void test_sendToServer2(const Json& data1) { send(1000001, "data1", data1); }
void test_sendToServer3(const Json& data1) { send(1000002, "data1", data1); }
void testa_sendToServer(const Json& person) { send(1000100, "Person", person); }
void testa_sendToServerllal(const Json& data1) { send(1000101, "data1", data1); }
void testa_sendToServertest(const Json& data2) { send(1000102, "data2", data2); }
// clang-format on

} // namespace net

net::Handler netMessageHandle(int id) {
    switch (id) {
    case 11000000: return net::test_sendToClient1;
    case 11000001: return net::test_sendToClient3;
    case 11000002: return net::test_sendToClient4;
    case 11000100: return net::testa_sendToClient1;
    case 11000101: return net::testa_sendToClient3;
    case 11000102: return net::testa_sendToClient4;
    default: return nullptr;
    }
}

// Nothing does not by itself mean an unknown id: 11000100 has a handler but no body, so only the
// handler lookup tells the two apart.
std::optional<std::string_view> netMessageProto(int id) {
    switch (id) {
    case 11000101: return "data1";
    case 11000000:
    case 11000001:
    case 11000002:
    case 11000102: return "data2";
    default: return std::nullopt;
    }
}

} // namespace brenvale
