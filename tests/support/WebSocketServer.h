#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A WebSocket server on a free loopback port that shows frames as they are on the wire, and sends whichever it is
/// given. It has no thread: it reads and writes whenever it is asked something.
class WebSocketServer {
public:
    enum class Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    struct Frame {
        Opcode opcode;
        std::string payload;
        bool isFinal = true;

        bool operator==(const Frame&) const = default;
    };

    WebSocketServer();
    ~WebSocketServer();

    [[nodiscard]] std::string url(const std::string& path = "") const;

    /// Connections that have shaken hands and are not closed.
    [[nodiscard]] int openCount();
    /// All that the newest connection has sent, even if it is a plain HTTP request, which gets no answer.
    [[nodiscard]] std::string rawBytes();
    /// Of every connection, in the order of their arrival.
    [[nodiscard]] const std::vector<Frame>& received();

    /// To the newest connection.
    void send(const Frame& frame);
    /// Moves the bytes that can move now.
    void pump();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace support
