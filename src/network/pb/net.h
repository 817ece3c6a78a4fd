#pragma once

#include "src/Public/Json.h"

#include <optional>
#include <string_view>

namespace brenvale {

/// The messages of the WebSocket channel. A function's name is that of the message's definition and of the message.
namespace net {

using Handler = void (*)(const Json& message);

void test_sendToServer1();
void test_sendToServer2(const Json& data1);
void test_sendToServer3(const Json& data1);
void testa_sendToServer(const Json& person);
void testa_sendToServerllal(const Json& data1);
void testa_sendToServertest(const Json& data2);

} // namespace net

/// Null for an id that the server is not known to send.
[[nodiscard]] net::Handler netMessageHandle(int id);
/// The type of a received message; nothing for one without a body.
[[nodiscard]] std::optional<std::string_view> netMessageProto(int id);

} // namespace brenvale
