#include "tests/support/WebSocketServer.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#ifdef _WIN32
#include <winsock2.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

using Frame = WebSocketServer::Frame;
using Opcode = WebSocketServer::Opcode;

#ifdef _WIN32
using Descriptor = SOCKET;
using socklen_t = int;
constexpr Descriptor noSocket = INVALID_SOCKET;
constexpr int hangUpBoth = SD_BOTH;
constexpr int quietly = 0;

/// Every socket is made to wait for nothing, since Windows has no flag for a single call.
Descriptor unblocked(Descriptor descriptor) {
    u_long yes = 1;
    if (descriptor != noSocket)
        ioctlsocket(descriptor, FIONBIO, &yes);
    return descriptor;
}

void closeSocket(Descriptor descriptor) {
    closesocket(descriptor);
}

/// Windows' sockets need their library started, once for each user.
struct Sockets {
    Sockets() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    Sockets(const Sockets&) = delete;
    ~Sockets() { WSACleanup(); }
};
#else
using Descriptor = int;
constexpr Descriptor noSocket = -1;
constexpr int hangUpBoth = SHUT_RDWR;
constexpr int quietly = MSG_DONTWAIT | MSG_NOSIGNAL;

Descriptor unblocked(Descriptor descriptor) {
    return descriptor;
}

void closeSocket(Descriptor descriptor) {
    close(descriptor);
}

struct Sockets {};
#endif

sockaddr_in loopback() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

struct Socket {
    explicit Socket(Descriptor descriptor) : descriptor(unblocked(descriptor)) {}
    Socket(const Socket&) = delete;
    ~Socket() { closeSocket(descriptor); }

    Descriptor descriptor;
};

std::string answerTo(const std::string& handshake) {
    const std::string header = "Sec-WebSocket-Key: ";
    const auto key =
        handshake.substr(handshake.find(header) + header.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    std::string accept(28, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(accept.data()), digest.data(), digest.size());
    return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
           accept + "\r\n\r\n";
}

std::string encoded(const Frame& frame) {
    const auto size = frame.payload.size();
    const int lengthBytes = size < 126 ? 0 : size < 0x10000 ? 2 : 8;
    std::string bytes{static_cast<char>(frame.isFinal << 7 | static_cast<int>(frame.opcode)),
                      static_cast<char>(lengthBytes == 0   ? size
                                        : lengthBytes == 2 ? 126
                                                           : 127)};
    for (int place = lengthBytes - 1; place >= 0; --place)
        bytes += static_cast<char>(size >> 8 * place);
    return bytes + frame.payload;
}

/// Takes a client's frame off the front, once it is there whole.
std::optional<Frame> takeFrame(std::string& bytes) {
    const auto at = [&](std::size_t index) { return index < bytes.size() ? bytes[index] & 0xff : 0; };
    const std::size_t shortSize = at(1) & 0x7f;
    const std::size_t mask = shortSize < 126 ? 2 : shortSize == 126 ? 4 : 10;
    std::size_t size = shortSize < 126 ? shortSize : 0;
    for (std::size_t index = 2; index < mask; ++index)
        size = size << 8 | at(index);
    if (bytes.size() < mask + 4 + size)
        return std::nullopt;
    Frame frame{static_cast<Opcode>(at(0) & 0xf), bytes.substr(mask + 4, size), at(0) >= 0x80};
    for (std::size_t index = 0; index < size; ++index)
        frame.payload[index] ^= bytes[mask + index % 4];
    bytes.erase(0, mask + 4 + size);
    return frame;
}

struct Client {
    explicit Client(Descriptor descriptor) : socket(descriptor) {}

    void pump(std::vector<Frame>& received) {
        std::array<char, 0x10000> buffer;
        int count = 0;
        while ((count = static_cast<int>(recv(socket.descriptor, buffer.data(), buffer.size(), quietly))) > 0) {
            incoming.append(buffer.data(), count);
            raw.append(buffer.data(), count);
        }
        closed = closed || count == 0;

        if (!greeted && incoming.starts_with("GET") && incoming.ends_with("\r\n\r\n")) {
            greeted = true;
            outgoing = answerTo(std::exchange(incoming, {}));
        }
        while (auto frame = greeted ? takeFrame(incoming) : std::nullopt) {
            received.push_back(*frame);
            if (frame->opcode == Opcode::Close) {
                outgoing += encoded(*frame);
                closed = true;
            }
        }
        count = static_cast<int>(::send(socket.descriptor, outgoing.data(), outgoing.size(), quietly));
        outgoing.erase(0, std::max(count, 0));
        if (closed)
            shutdown(socket.descriptor, hangUpBoth);
    }

    Socket socket;
    std::string raw;
    std::string incoming;
    std::string outgoing;
    bool greeted = false;
    bool closed = false;
};

} // namespace

struct WebSocketServer::State {
    Sockets sockets;
#ifdef _WIN32
    Socket listener{socket(AF_INET, SOCK_STREAM, 0)};
#else
    Socket listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
#endif
    sockaddr_in address = loopback();
    std::list<Client> clients;
    std::vector<Frame> received;
};

WebSocketServer::WebSocketServer() : _state(std::make_unique<State>()) {
    const Descriptor listener = _state->listener.descriptor;
    auto* address = reinterpret_cast<sockaddr*>(&_state->address);
    socklen_t size = sizeof _state->address;
    if (bind(listener, address, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, address, &size) != 0)
        throw std::runtime_error("Cannot listen on loopback");
}

WebSocketServer::~WebSocketServer() = default;

std::string WebSocketServer::url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(ntohs(_state->address.sin_port)) + path;
}

int WebSocketServer::openCount() {
    pump();
    return static_cast<int>(
        std::ranges::count_if(_state->clients, [](const Client& client) { return client.greeted && !client.closed; }));
}

std::string WebSocketServer::rawBytes() {
    pump();
    return _state->clients.empty() ? "" : _state->clients.back().raw;
}

const std::vector<Frame>& WebSocketServer::received() {
    pump();
    return _state->received;
}

void WebSocketServer::send(const Frame& frame) {
    _state->clients.back().outgoing += encoded(frame);
    pump();
}

void WebSocketServer::pump() {
    if (const Descriptor accepted = accept(_state->listener.descriptor, nullptr, nullptr); accepted != noSocket)
        _state->clients.emplace_back(accepted);
    for (auto& client : _state->clients)
        client.pump(_state->received);
}

} // namespace support
