#pragma once

#include "engine/net/WebSocket.h"
#include "src/Prelude.h"
#include "src/Public/Json.h"

#include <map>
#include <optional>

namespace brenvale {

namespace Data {
class Login;
}

/// The client of the game server: requests over HTTP, and a channel of numbered messages over one WebSocket. Whatever
/// arrives after a soft restart is dropped.
class NetworkManager : public std::enable_shared_from_this<NetworkManager> {
public:
    static constexpr std::string_view moduleName = "Manager.Network.NetworkManager";

    /// Refuses a value of the wrong shape with an error, before it has changed anything.
    using PartHandler = std::function<void(const Json& value)>;
    using OnResult = std::function<void(std::string_view result)>;

    NetworkManager();

    // Requests (NetworkManager.cpp).

    /// Input is locked until the reply is there. The callback hears HTTP_RESPONSE_SUCC once the reply's parts have been
    /// handled, HTTP_RESPONSE_FAIL once the player has closed the failure box, and nothing after a server's error code
    /// or a part that its handler refuses.
    void httpSend(std::string_view url, const Json& msg, OnResult callback);
    void httpSend(std::string_view url, OnResult callback = {});
    /// A key takes one handler, for good.
    void httpRegisteredHandle(std::string name, PartHandler callback);

    // Messages (NetworkSocket.cpp). Where there is no message, its value is null.

    /// Replaces the connection, if there is one.
    void initWebsocket();
    void closeGameSocket() { websocket.reset(); }
    /// Also while it is still connecting.
    [[nodiscard]] bool isConnectGameServer() const { return websocket.has_value(); }
    void send(int id, std::string_view body = {});

private:
    struct Received;

    void httpReplyHandle(const Json& reply, const OnResult& callback) const;
    void dispatchPart(const std::string& name, const Json& value) const;

    [[nodiscard]] static std::string encode(int id, std::string_view body);
    /// A frame that makes no sense is logged, and gives nothing.
    [[nodiscard]] static std::optional<Received> decode(std::string_view frame);
    static void wsMessageHandle(int id, const Json& message);

    std::shared_ptr<Data::Login> _login;
    std::map<std::string, PartHandler> registerName;
    std::optional<WebSocket> websocket;
    /// Tells the stored connection from the ones that it has replaced.
    int _connectionNumber = 0;
};

inline constexpr Global<NetworkManager> networkManager{"NetworkManager"};

} // namespace brenvale
