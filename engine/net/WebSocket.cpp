/*
 * Joins a connection's main-thread side to the thread that serves it, through a Channel that both
 * hold. Sent messages wait in its outbox until the serving thread takes them through a Line.
 * Events travel the other way into its inbox, from which a delivery posted to the main queue hands
 * them to the handlers in batches. One mutex guards both queues, and the serving thread is woken
 * whenever it has something new to look at.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Error.h"
#include "engine/io/Library.h"
#include "engine/net/WebSocketService.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// What the two threads share of a connection.
struct WebSocket::Channel : std::enable_shared_from_this<Channel> {
    Channel(std::string url, Owner owner, Handlers handlers)
        : url(std::move(url)), owner(std::move(owner)), handlers(std::move(handlers)) {}

    /// An event that waits for the main thread, and the bytes that it brought.
    struct Event {
        std::function<void(const Handlers&, const std::string&)> call;
        std::string bytes;
    };

    [[nodiscard]] std::optional<std::string> nextOutgoing() {
        const std::scoped_lock lock(mutex);
        if (outbox.empty())
            return std::nullopt;
        auto message = std::move(outbox.front());
        outbox.pop_front();
        return message;
    }

    /// Posts a delivery unless one waits already.
    void add(Event event) {
        const std::scoped_lock lock(mutex);
        waitingBytes += event.bytes.size();
        inbox.push_back(std::move(event));
        // The flag is raised with the first event, so three events added before a delivery runs
        // cost one post. The captured pointer keeps the channel alive even if its WebSocket has
        // gone.
        if (!std::exchange(deliveryWaits, true))
            queue.post(owner, [channel = shared_from_this()] { deliver(channel); });
    }

    [[nodiscard]] bool isFull() {
        const std::scoped_lock lock(mutex);
        return isFullAlready();
    }

    const std::string url;
    const Owner owner;
    const Handlers handlers;
    MainQueue& queue = mainQueue();
    // Set on the main thread and read on the serving thread without the mutex, hence atomic.
    std::atomic<bool> closing;
    std::mutex mutex;
    std::deque<std::string> outbox;

private:
    /// Hands on a frame's share of the events, and leaves the rest to the next frame.
    static void deliver(const std::shared_ptr<Channel>& channel) {
        // The batch is taken under the lock but handled after its release, so a handler may call
        // sendText, which locks the same mutex.
        const auto [batch, wasFull] = channel->nextBatch();
        if (wasFull)
            webSockets().wake();
        for (const auto& [call, bytes] : batch)
            guarded([&] { call(channel->handlers, bytes); });
    }

    /// Also whether the serving thread may have stopped reading.
    std::pair<std::vector<Event>, bool> nextBatch() {
        const std::scoped_lock lock(mutex);
        const bool wasFull = isFullAlready();
        std::vector<Event> batch;
        // Stopping at the byte bound skips the pop, so that event stays first in line. With 700
        // KiB and 400 KiB waiting, the first goes out and the second, which would make 1100 KiB,
        // stays. The first event is taken whatever its size, or a large one would block the inbox.
        for (std::size_t bytes = 0; !inbox.empty() && batch.size() < mostMessagesAFrame; inbox.pop_front()) {
            bytes += inbox.front().bytes.size();
            if (!batch.empty() && bytes > mostBytesAFrame)
                break;
            // Subtracted before the move, which leaves the string's size unspecified.
            waitingBytes -= inbox.front().bytes.size();
            batch.push_back(std::move(inbox.front()));
        }
        // Stays true while events remain, matching the delivery posted below; otherwise the next
        // add posts one.
        deliveryWaits = !inbox.empty();
        if (deliveryWaits)
            queue.post(owner, [channel = shared_from_this()] { deliver(channel); });
        return {std::move(batch), wasFull};
    }

    // The caller holds the mutex, which cannot be locked twice by one thread. This is a signal to
    // stop reading, not a cap: add still accepts events beyond it.
    [[nodiscard]] bool isFullAlready() const {
        return inbox.size() >= mostWaitingMessages || waitingBytes >= mostWaitingBytes;
    }

    std::deque<Event> inbox;
    std::size_t waitingBytes = 0;
    bool deliveryWaits = false;
};

/// What the serving thread sees of a connection, and hands back when it is over.
class WebSocket::Line : public WebSocketLine {
public:
    explicit Line(std::shared_ptr<Channel> channel) : _channel(std::move(channel)) {}

    [[nodiscard]] const std::string& url() const override { return _channel->url; }
    [[nodiscard]] bool isClosing() const override { return _channel->closing; }
    [[nodiscard]] std::optional<std::string> nextOutgoing() override { return _channel->nextOutgoing(); }
    [[nodiscard]] bool isFull() override { return _channel->isFull(); }

    void opened() override { tell(&Handlers::opened); }
    void received(std::string bytes) override { tell(&Handlers::received, std::move(bytes)); }
    void failed(std::string reason) override { tell(&Handlers::failed, std::move(reason)); }

    /// The channel leaves on the main thread, so that its handlers are destroyed there.
    void closed(std::shared_ptr<WebSocketLine> line) override {
        tell(&Handlers::closed);
        // Copied first, because the main thread may destroy this line and its channel before post
        // returns.
        const auto owner = _channel->owner;
        _channel->queue.post(owner, [line = std::move(line)] {});
    }

private:
    // An empty pack means a handler without arguments, as for opened and closed. Only the member's
    // pointer is captured, and the handler itself is looked up in the channel at delivery.
    template <class... Bytes>
    void tell(std::function<void(Bytes...)> Handlers::*handler, std::string bytes = {}) {
        const auto call = [handler](const Handlers& handlers, const std::string& bytes) {
            if constexpr (sizeof...(Bytes) == 0)
                (handlers.*handler)();
            else
                (handlers.*handler)(bytes);
        };
        _channel->add({call, std::move(bytes)});
    }

    std::shared_ptr<Channel> _channel;
};

/// The serving library, while it serves.
struct WebSockets::Service {
    // Declared first so that it is destroyed last, after the service has ended the thread that may
    // report under this lifetime.
    Lifetime lifetime;
    std::unique_ptr<WebSocketService> service;
};

WebSockets::WebSockets() = default;
WebSockets::~WebSockets() = default;

// A WebSocket made afterwards starts a new service.
void WebSockets::close() {
    _service.reset();
}

void WebSockets::wake() {
    if (_service)
        _service->service->wake();
}

void WebSockets::serve(std::shared_ptr<WebSocketLine> line) {
    if (!_service) {
        // Kept only once the library has given a service, so that after a failure the next
        // connection tries again.
        auto service = std::make_unique<Service>();
        if (const auto open = libraryFunction<OpenWebSocketService>("websocket", "openWebSocketService"))
            open(
                [&queue = mainQueue(), owner = Owner(service->lifetime)] {
                    // The report comes on the serving thread, so the error is posted to the main
                    // one.
                    queue.post(owner, [] { fail("The WebSocket library did not start"); });
                },
                service->service);
        if (!service->service) {
            // Both calls only queue events, so even here the handlers run on a later frame and not
            // inside the constructor.
            line->failed("The WebSocket library is missing");
            return line->closed(line);
        }
        _service = std::move(service);
    }
    _service->service->add(std::move(line));
}

WebSocket::WebSocket(std::string url, Owner owner, Handlers handlers)
    : _channel(std::make_shared<Channel>(std::move(url), std::move(owner), std::move(handlers))) {
    webSockets().serve(std::make_shared<Line>(_channel));
}

WebSocket::~WebSocket() {
    // Set before the wake, so that the woken thread finds it. Handlers may still be called after
    // this, since the line holds the channel too.
    _channel->closing = true;
    webSockets().wake();
}

void WebSocket::sendText(std::string bytes) {
    {
        // Held only for the push, since the woken thread needs the same mutex to take the message.
        const std::scoped_lock lock(_channel->mutex);
        _channel->outbox.push_back(std::move(bytes));
    }
    webSockets().wake();
}

} // namespace engine
