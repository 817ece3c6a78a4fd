#pragma once

#include "engine/core/MainQueue.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class WebSocketLine;

/// A ws or wss connection, which closes when this object goes. Its handlers are called on the main thread, in the
/// order of events and for as long as the owner lives, a bounded number of them a frame; the last call is always
/// `closed`.
class WebSocket {
public:
    /// A longer message is reported as an error and skipped.
    static constexpr std::size_t longestMessage = 1 << 20;
    /// Of what has come and waits for the main thread. Beyond either, the connection reads no further until the game
    /// has caught up, so that a flood costs the server its time and not the game its memory.
    static constexpr std::size_t mostWaitingMessages = 1024;
    static constexpr std::size_t mostWaitingBytes = 4 << 20;
    /// Of what one frame hands on; it is always at least one message.
    static constexpr std::size_t mostMessagesAFrame = 64;
    static constexpr std::size_t mostBytesAFrame = 1 << 20;

    struct Handlers {
        std::function<void()> opened;
        /// A whole message, text or binary, as the bytes that came.
        std::function<void(const std::string& bytes)> received;
        std::function<void(const std::string& reason)> failed;
        std::function<void()> closed;
    };

    WebSocket(std::string url, Owner owner, Handlers handlers);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    /// What has been sent on an open connection still goes out.
    ~WebSocket();

    /// The bytes need not be UTF-8. They wait for the connection to open.
    void sendText(std::string bytes);

    struct Channel;
    class Line;

private:
    std::shared_ptr<Channel> _channel;
};

/// Serves every WebSocket, on a thread that starts with the first of them.
class WebSockets {
public:
    WebSockets();
    ~WebSockets();

    /// Drops every connection and ends the thread.
    void close();

private:
    friend WebSocket;
    struct Service;

    void wake();
    /// Starts the serving thread with the first line.
    void serve(std::shared_ptr<WebSocketLine> line);

    std::unique_ptr<Service> _service;
};

[[nodiscard]] WebSockets& webSockets();

} // namespace engine
