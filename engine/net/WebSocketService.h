#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The game's side of one connection, as the serving thread sees it: what it asks for, and what it tells.
class WebSocketLine {
public:
    virtual ~WebSocketLine() = default;

    [[nodiscard]] virtual const std::string& url() const = 0;
    /// Whether the game has let the connection go. What it has sent until then still goes out.
    [[nodiscard]] virtual bool isClosing() const = 0;
    [[nodiscard]] virtual std::optional<std::string> nextOutgoing() = 0;
    /// Whether so much waits for the main thread that nothing more should be read.
    [[nodiscard]] virtual bool isFull() = 0;

    virtual void opened() = 0;
    virtual void received(std::string bytes) = 0;
    virtual void failed(std::string reason) = 0;
    /// The last call, which hands back the serving thread's hold on the line, so that the line does not end there.
    virtual void closed(std::shared_ptr<WebSocketLine> line) = 0;
};

/// Serves every connection on a thread of its own, which starts with this object and ends with it, dropping the
/// connections that are left. This is all that the engine and the WebSocket library know of each other.
class WebSocketService {
public:
    virtual ~WebSocketService() = default;

    virtual void add(std::shared_ptr<WebSocketLine> line) = 0;
    /// Has the serving thread look at every line again. May be called from any thread.
    virtual void wake() = 0;
};

/// The library's one function. When the library cannot start, it tells so on the serving thread.
using OpenWebSocketService = void(std::function<void()> didNotStart, std::unique_ptr<WebSocketService>& service);

} // namespace engine
