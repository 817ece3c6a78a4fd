/*
 * Drives a web socket against a local server and records in one list what its handlers report. The
 * server only works when it is pumped, so waiting for an event pumps it once per check, and
 * leaving that out plays a server that has gone silent. Each test compares the whole list, which
 * fixes the order of the events as well as their number. What the server received is checked frame
 * by frame.
 */
#include "engine/net/WebSocket.h"

#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/WebSocketServer.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::WebSocketServer;
using Frame = WebSocketServer::Frame;
using enum WebSocketServer::Opcode;
using testing::ElementsAre;
using testing::StartsWith;

class Socket : public EngineTest {
protected:
    void connect(const std::string& url) {
        // Cleared before the old socket is replaced, so the closing of that socket still shows up
        // in the new list.
        heard.clear();
        socket.emplace(url, owner,
                       WebSocket::Handlers{.opened = [this] { heard.push_back("opened"); },
                                           .received = [this](const auto& bytes) { heard.push_back(bytes); },
                                           .failed = [this](const auto& why) { heard.push_back("failed: " + why); },
                                           .closed = [this] { heard.push_back("closed"); }});
    }

    // Looks at the newest entry only, so it suits an event after which nothing more is expected
    // for the moment.
    void waitToHear(const std::string& last) {
        waitUntil([&] {
            server.pump();
            return !heard.empty() && heard.back() == last;
        });
    }

    WebSocketServer server;
    Lifetime owner;
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the owner and the list its handlers write to
    // still exist.
    std::optional<WebSocket> socket;
};

TEST_F(Socket, SendsTextFramesOfAnyBytesInOrderAndThenCloses) {
    const std::string large(300'000, '\xfe');
    connect(server.url("/ws?room=1"));
    // Sent before the connection is open, so it has to be kept and must still arrive ahead of the
    // later ones. The bytes are not valid UTF-8 and include a zero.
    socket->sendText("early \xff\0"s);
    waitToHear("opened");
    EXPECT_THAT(server.rawBytes(), StartsWith("GET /ws?room=1 HTTP/1.1\r\n"));

    socket->sendText(large);
    socket->sendText("last");
    // Dropping the socket must not drop what is still queued: the large text and the last one
    // arrive before the close frame, whose two bytes are code 1000, a normal end.
    socket.reset();
    waitToHear("closed");
    waitUntil([&] { return server.openCount() == 0; });
    EXPECT_THAT(server.received(), ElementsAre(Frame{Text, "early \xff\0"s}, Frame{Text, large}, Frame{Text, "last"},
                                               Frame{Close, "\x03\xe8"}));
    EXPECT_THAT(heard, ElementsAre("opened", "closed"));
}

TEST_F(Socket, MessagesArriveWholeAndOneThatIsTooLongIsSkipped) {
    const std::string longest(WebSocket::longestMessage, 'x');
    connect(server.url());
    waitToHear("opened");
    // A false marks a frame that its message continues after. The ping between the parts must not
    // disturb "one two three". The longest text passes alone but is one byte too long with its
    // continuation, which costs that message and not the connection.
    for (const Frame& frame : {Frame{Text, "\xff\0"s},
                               {Binary, "one ", false},
                               {Ping, "?"},
                               {Continuation, "two ", false},
                               {Continuation, "three"},
                               {Text, ""},
                               {Text, longest},
                               {Text, longest, false},
                               {Continuation, "x"},
                               {Text, "after"},
                               {Close, ""}})
        server.send(frame);
    waitToHear("closed");
    EXPECT_THAT(heard, ElementsAre("opened", "\xff\0"s, "one two three", "", longest, "failed: A message is too long",
                                   "after", "closed"));
}

TEST_F(Socket, AFloodIsHandedOnInOrderAndABoundedShareAFrame) {
    connect(server.url());
    waitToHear("opened");
    std::vector<std::string> sent{"opened"};
    // The 3000 short messages press on the bound for their number, the 12 of 300,000 bytes on the
    // one for their size.
    for (int number = 0; number < 3000; ++number)
        sent.push_back(std::to_string(number));
    for (int number = 0; number < 12; ++number)
        sent.push_back(std::string(300'000, static_cast<char>('a' + number)));
    sent.push_back(std::string(WebSocket::longestMessage, 'z'));
    for (auto message = sent.begin() + 1; message != sent.end(); ++message)
        server.send({Text, *message});
    server.send({Close, ""});
    sent.push_back("closed");

    std::size_t seen = heard.size();
    waitUntil([&] {
        server.pump();
        std::size_t bytes = 0;
        for (auto message = heard.begin() + static_cast<std::ptrdiff_t>(seen); message != heard.end(); ++message)
            bytes += *message == "closed" ? 0 : message->size();
        // Counts what was added since the last check and moves the mark along. A single message
        // may exceed the bound on bytes, or the longest ones could never be handed on.
        const std::size_t count = heard.size() - std::exchange(seen, heard.size());
        EXPECT_LE(count, WebSocket::mostMessagesAFrame);
        EXPECT_TRUE(count <= 1 || bytes <= WebSocket::mostBytesAFrame) << count << " messages of " << bytes << " bytes";
        return heard.back() == "closed";
    });
    EXPECT_EQ(heard, sent);
}

TEST_F(Socket, AConnectionThatCannotBeMadeFailsAndCloses) {
    const support::HttpServer plain;
    const support::HttpServer untrusted(support::HttpServer::Scheme::Https);
    const auto asSocket = [](const std::string& url) { return "ws" + url.substr(4); };

    for (const auto& url : {"ws://127.0.0.1:1/"s, asSocket(plain.url()), asSocket(untrusted.url()), plain.url(), ""s}) {
        connect(url);
        waitToHear("closed");
        EXPECT_THAT(heard, ElementsAre(StartsWith("failed"), "closed")) << url;
    }
    // The certificate is turned down before any request has been sent.
    EXPECT_THAT(untrusted.requests(), testing::IsEmpty());
}

TEST_F(Socket, AConnectionThatCannotSendItsLastMessagesStillGivesWayToTheNext) {
    connect(server.url());
    waitToHear("opened");
    // 64 MiB, and from here on only the next server is pumped, so the old connection cannot get
    // rid of them.
    socket->sendText(std::string(64 << 20, 'x'));
    WebSocketServer next;
    connect(next.url());
    waitUntil([&] {
        next.pump();
        return heard.size() == 2;
    });
    EXPECT_THAT(heard, ElementsAre("closed", "opened"));
}

TEST_F(Socket, ClosingDoesNotWaitForAServerThatNeverAnswers) {
    connect(server.url());
    socket.reset();
    // Waits without pumping, so the server never answers the handshake. The close is still
    // reported, with neither an opening nor a failure before it.
    waitUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("closed"));
}

} // namespace
} // namespace engine
