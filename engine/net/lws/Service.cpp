#include "engine/core/CrashStack.h"
#include "engine/core/Handle.h"
#include "engine/net/WebSocketService.h"

#include <fmt/format.h>
#include <libwebsockets.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// A longer message is reported as an error and skipped.
constexpr std::size_t longestMessage = 1 << 20;
constexpr unsigned connectSeconds = 15;
/// For a connection on its way out to send what it still has. The next connection waits for it.
constexpr int closeSeconds = 15;
constexpr unsigned mostDescriptors = 64;
constexpr lws_retry_bo_t noHeartbeat{};

/// The serving thread's side of a connection.
class Connection {
public:
    explicit Connection(std::shared_ptr<WebSocketLine> line) : _line(std::move(line)) {}

    [[nodiscard]] bool uses(const lws* socket) const { return socket == _socket; }
    [[nodiscard]] bool isOver() const { return _state == State::Over; }

    [[nodiscard]] bool isClosing() const { return _state != State::New && !isOver() && _line->isClosing(); }

    /// Acts on what the main thread has asked for, or taken, since the last call.
    void attend(lws_context* context, bool mayConnect) {
        if (_state == State::New && mayConnect)
            connect(context);
        if (_state == State::Open && _isHeldBack && !_line->isFull()) {
            _isHeldBack = false;
            lws_rx_flow_control(_socket, 1);
        }
        if (_state == State::Open && _line->isClosing() && !std::exchange(_isCloseTimed, true))
            lws_set_timeout(_socket, PENDING_TIMEOUT_USER_OK, closeSeconds);
        if (_state == State::Open)
            lws_callback_on_writable(_socket);
        else if (_state == State::Connecting && _line->isClosing())
            lws_set_timeout(_socket, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
    }

    /// Answers whether the connection goes on.
    bool handle(lws_callback_reasons reason, const char* data, std::size_t size) {
        switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            _state = State::Open;
            _line->opened();
            lws_callback_on_writable(_socket);
            break;
        case LWS_CALLBACK_CLIENT_RECEIVE: receive({data, size}); break;
        case LWS_CALLBACK_CLIENT_WRITEABLE: return write();
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: giveUp(data ? data : "No connection"); break;
        case LWS_CALLBACK_WSI_DESTROY:
            // A connection may be waiting for this one to go.
            lws_cancel_service(lws_get_context(_socket));
            end();
            break;
        default: break;
        }
        return true;
    }

private:
    enum class State { New, Connecting, Open, Closing, Over };

    void connect(lws_context* context) {
        auto pieces = _line->url();
        const bool secure = pieces.starts_with("wss://");
        const char* scheme = nullptr;
        const char* path = nullptr;
        lws_client_connect_info info{.context = context};
        if ((!secure && !pieces.starts_with("ws://")) ||
            lws_parse_uri(pieces.data(), &scheme, &info.address, &info.port, &path) != 0)
            return giveUp("Not a WebSocket address");

        const auto host = fmt::format("{}:{}", info.address, info.port);
        const auto target = fmt::format("/{}", path + (*path == '/'));
        info.host = host.c_str();
        info.path = target.c_str();
        info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (secure ? LCCSCF_USE_SSL : 0);
        info.alpn = "http/1.1";
        info.retry_and_idle_policy = &noHeartbeat;
        info.pwsi = &_socket;
        _state = State::Connecting;
        if (!lws_client_connect_via_info(&info))
            giveUp("No connection");
    }

    void receive(std::string_view piece) {
        _tooLong = _tooLong || _incoming.size() + piece.size() > longestMessage;
        if (!_tooLong)
            _incoming += piece;
        if (!lws_is_final_fragment(_socket))
            return;
        auto message = std::exchange(_incoming, {});
        if (std::exchange(_tooLong, false))
            _line->failed("A message is too long");
        else if (!_line->isClosing())
            _line->received(std::move(message));
        if (_line->isFull()) {
            _isHeldBack = true;
            lws_rx_flow_control(_socket, 0);
        }
    }

    bool write() {
        // Read first, so that a message sent just before the close is not missed.
        const bool closing = _line->isClosing();
        if (auto message = _line->nextOutgoing()) {
            const auto size = message->size();
            message->insert(0, LWS_PRE, '\0'); // The library puts the frame's header here.
            lws_callback_on_writable(_socket);
            return lws_write(_socket, reinterpret_cast<unsigned char*>(message->data()) + LWS_PRE, size,
                             LWS_WRITE_TEXT) >= 0;
        }
        if (closing) {
            _state = State::Closing;
            lws_close_reason(_socket, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        }
        return !closing;
    }

    void giveUp(std::string reason) {
        if (!isOver() && !_line->isClosing())
            _line->failed(std::move(reason));
        end();
    }

    /// Hands the line back, so that it ends on the game's side rather than here.
    void end() {
        if (std::exchange(_state, State::Over) == State::Over)
            return;
        _socket = nullptr;
        WebSocketLine& line = *_line;
        line.closed(std::move(_line));
    }

    std::shared_ptr<WebSocketLine> _line;
    State _state = State::New;
    lws* _socket = nullptr;
    std::string _incoming;
    bool _tooLong = false;
    /// Reads nothing until the main thread has taken some of what waits.
    bool _isHeldBack = false;
    bool _isCloseTimed = false;
};

class Service : public WebSocketService {
public:
    explicit Service(std::function<void()> didNotStart) : _didNotStart(std::move(didNotStart)) {}
    Service(const Service&) = delete;

    ~Service() override {
        _stopping = true;
        wake();
        _thread.join();
    }

    void add(std::shared_ptr<WebSocketLine> line) override {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.emplace_back(std::move(line));
        }
        wake();
    }

    void wake() override {
        const std::scoped_lock lock(_mutex);
        if (_context)
            lws_cancel_service(_context.get());
    }

private:
    using Context = Handle<lws_context, lws_context_destroy>;

    static int onEvent(lws* socket, lws_callback_reasons reason, void*, void* data, std::size_t size) {
        auto& worker = *static_cast<Service*>(lws_context_user(lws_get_context(socket)));
        if (reason == LWS_CALLBACK_EVENT_WAIT_CANCELLED)
            worker._woken = true;
        for (auto& connection : worker._connections)
            if (connection.uses(socket))
                return connection.handle(reason, static_cast<const char*>(data), size) ? 0 : -1;
        return 0;
    }

    /// Reads the system's certificates, which takes too long for a frame.
    Context createContext() {
        lws_set_log_level(0, nullptr);
        lws_context_creation_info info{};
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = _protocols.data();
        info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        info.timeout_secs = connectSeconds;
        info.fd_limit_per_thread = mostDescriptors;
        info.uid = info.gid = -1;
        info.user = this;
        return Context(lws_create_context(&info));
    }

    void run() {
        const CrashStack crashStack;
        auto context = createContext();
        if (!context)
            return _didNotStart();
        {
            const std::scoped_lock lock(_mutex);
            _context = std::move(context);
        }
        while (!_stopping) {
            if (std::exchange(_woken, false))
                attendToAll();
            _connections.remove_if([](const Connection& connection) { return connection.isOver(); });
            lws_service(_context.get(), 0);
        }
    }

    /// A new connection is made only once none is on its way out. When the library drops a socket that is not the
    /// last of its table on Windows, it moves the last one into its place but leaves that socket's event behind, where
    /// nobody waits for it: a connection that was still being made then never learns that it is made.
    void attendToAll() {
        {
            const std::scoped_lock lock(_mutex);
            _connections.splice(_connections.end(), _waiting);
        }
        const bool oneCloses = std::ranges::any_of(_connections, &Connection::isClosing);
        for (auto& connection : _connections)
            connection.attend(_context.get(), !oneCloses);
    }

    std::function<void()> _didNotStart;
    const std::array<lws_protocols, 2> _protocols{{{.name = "messages", .callback = onEvent}, {}}};
    std::mutex _mutex;
    std::list<Connection> _waiting;
    std::list<Connection> _connections;
    bool _woken = true;
    Context _context;
    std::atomic<bool> _stopping = false;
    std::thread _thread{[this] { run(); }};
};

} // namespace

extern "C" void openWebSocketService(std::function<void()> didNotStart, std::unique_ptr<WebSocketService>& service) {
    service = std::make_unique<Service>(std::move(didNotStart));
}

} // namespace engine
