/*
 * Runs the game's web socket against a test server and compares frames and console lines. A
 * message is an eight-digit id followed by its protobuf body, in both directions. The helpers that
 * connect and receive clear the console first, so that a wait can't be met by an older line. The
 * tests cover sending, dispatch, bad input, closing and restart.
 */
#include "src/Config.h"
#include "src/network/pb/net.h"
#include "tests/support/WebSocketServer.h"
#include "tests/support/game/ServerTest.h"

#include <nlohmann/json.hpp>

namespace brenvale {
namespace {

using namespace std::string_literals;
using namespace testing;
using support::WebSocketServer;
using Frame = WebSocketServer::Frame;
using Opcode = WebSocketServer::Opcode;

// The number 200 is encoded as c8 01, which is not UTF-8.
const Json data1{{"id", 200}, {"text", "hi"}};
const std::string data1Bytes = "\x08\xc8\x01\x12\x02hi";
const Json data2{{"code", 0}, {"entries", Json::array({data1})}};
// A code of 0 adds no bytes. 12 starts the entry and 07 is its length, the seven bytes of
// data1Bytes.
const std::string data2Bytes = "\x12\x07" + data1Bytes;

class Messages : public ServerTest {
protected:
    Messages() { GAME_SERVER_PORT_WEBSOCKET.assign(channel.url("/ws")); }

    void waitToPrint(std::string_view text) {
        waitUntil(
            [&] {
                channel.pump();
                return printed(text);
            },
            0s);
    }

    // The manager counts as connected as soon as the attempt starts. The success line comes later,
    // so the helper waits for it before a test goes on.
    void connect() {
        console.clear();
        networkManager->initWebsocket();
        EXPECT_TRUE(networkManager->isConnectGameServer());
        waitToPrint("网络连接成功 " + channel.url("/ws"));
    }

    void receive(const std::string& bytes) {
        console.clear();
        channel.send({Opcode::Text, bytes});
        waitToPrint("收到消息 = ");
    }

    WebSocketServer channel;
};

TEST_F(Messages, EachMessageToTheServerIsATextFrameOfItsIdAndBody) {
    net::test_sendToServer1();
    EXPECT_TRUE(printed("there is no connection"));

    connect();
    EXPECT_ERROR(net::test_sendToServer2({{"id", "seven"}}), "not a data1");
    // Ids are written with eight digits, and this number has nine. A refused call sends no frame,
    // so neither appears in the list below.
    EXPECT_ERROR(networkManager->send(100'000'000), "not a message id");
    net::test_sendToServer1();
    net::test_sendToServer2(data1);
    net::test_sendToServer3(Json::object());
    net::testa_sendToServer({{"name", "Al"}, {"progress", {{"grade", 3}}}});
    net::testa_sendToServerllal(data1);
    net::testa_sendToServertest(data2);
    networkManager->send(7, "\0!"s);

    std::vector<Frame> expected;
    // The length \002 is octal because \x02A would take the A as a hex digit. The s suffix keeps
    // the zero byte in the last entry.
    for (const auto& bytes : {"01000000"s, "01000001" + data1Bytes, "01000002"s, "01000100\x0a\002Al\x1a\x02\x08\x03"s,
                              "01000101" + data1Bytes, "01000102" + data2Bytes, "00000007\0!"s})
        expected.push_back({Opcode::Text, bytes});
    waitUntil([&] { return channel.received().size() >= expected.size(); }, 0s);
    EXPECT_EQ(channel.received(), expected);
}

TEST_F(Messages, EachMessageFromTheServerReachesItsHandler) {
    const std::tuple<std::string, std::string, Json> cases[] = {
        {"11000000" + data2Bytes, "test_sendToClient1", data2},
        {"11000001" + data2Bytes, "test_sendToClient3", data2},
        {"11000002" + data2Bytes, "test_sendToClient4", data2},
        {"11000100\xff ignored", "testa_sendToClient1", nullptr},
        {"11000101" + data1Bytes, "testa_sendToClient3", data1},
        {"11000102" + data2Bytes, "testa_sendToClient4", data2},
    };
    const std::string rule(42, '=');
    connect();
    for (const auto& [bytes, handler, message] : cases) {
        receive(bytes);
        std::vector<Matcher<std::string>> lines{StartsWith(fmt::format("收到消息 = \t{}\t", bytes.size())), rule,
                                                StartsWith("-- 处理消息 \t" + bytes.substr(0, 8)),
                                                EndsWith("请实现函数:net." + handler), rule};
        // A null message marks a handler without a body, which ignores extra bytes and prints no
        // dump.
        if (!message.is_null())
            lines.insert(lines.begin() + 3, message.dump());
        EXPECT_THAT(console, ElementsAreArray(lines));
    }
}

TEST_F(Messages, ABadMessageIsLoggedAndTheConnectionStaysOpen) {
    // An id needs eight digits, so a sign or a letter spoils it. The last two have a good id but a
    // bad body: 7f announces 127 bytes that don't follow, and ff is not UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"00000001", "-- 不存在处理函数 msgId = 1, 协议是否是最新？"},
        {"", "it has no id"},
        {"1100000", "it has no id"},
        {"-0000001", "it has no id"},
        {"1100000x", "it has no id"},
        {"11000000\x12\x7f", "is not a data2"},
        {"11000101\x12\x01\xff", "is not a data1"},
    };
    connect();
    for (const auto& [bytes, complaint] : cases) {
        receive(bytes);
        EXPECT_TRUE(printed(complaint)) << bytes;
        EXPECT_FALSE(printed("请实现函数"));
    }
    receive("11000100");
    EXPECT_TRUE(printed("请实现函数"));
}

TEST_F(Messages, ThereIsOneConnectionAtMostUntilEitherSideClosesIt) {
    connect();
    connect();
    // The close line belongs to the first connection, which the second one replaces.
    waitToPrint("网络连接关闭");
    EXPECT_TRUE(networkManager->isConnectGameServer());
    EXPECT_EQ(channel.openCount(), 1);

    receive("11000100");
    channel.send({Opcode::Close, ""});
    waitToPrint("网络连接关闭");
    EXPECT_FALSE(networkManager->isConnectGameServer());

    connect();
    networkManager->closeGameSocket();
    EXPECT_FALSE(networkManager->isConnectGameServer());
    // The client counts as closed at once, but the server may learn of it later.
    waitUntil([&] { return channel.openCount() == 0; }, 0s);

    GAME_SERVER_PORT_WEBSOCKET.assign("ws://127.0.0.1:1/ws"s);
    networkManager->initWebsocket();
    waitUntil([] { return !networkManager->isConnectGameServer(); }, 0s);
    EXPECT_TRUE(printed("网络错误"));
}

TEST_F(Messages, ASoftRestartClosesTheConnectionAndDropsWhatWasOnItsWay) {
    connect();
    channel.send({Opcode::Text, "11000100"});
    // The message is sent but not yet handled when the restart comes. The wait and the frame below
    // give it time to show up if it was kept.
    softRestart();
    EXPECT_FALSE(networkManager->isConnectGameServer());
    waitUntil([&] { return channel.openCount() == 0; }, 0s);
    frame();
    EXPECT_FALSE(printed("收到消息"));
}

} // namespace
} // namespace brenvale
