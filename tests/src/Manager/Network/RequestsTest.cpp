/*
 * Sends HTTP requests to a test server and checks what the game makes of the replies. A reply is
 * Base64 text around a JSON object; for code 0 the parts of its data go to handlers by key, and
 * then the callback hears SUCC. Handlers and callbacks write to the same list, so their order can
 * be checked. Broken replies, error codes, the input lock and a soft restart have their own tests.
 */
#include "src/Config.h"
#include "src/Manager/LayoutManager.h"
#include "src/Public/Base64.h"
#include "src/Public/Utils.h"
#include "tests/support/WebSocketServer.h"
#include "tests/support/game/ServerTest.h"

#include <nlohmann/json.hpp>

namespace brenvale {
namespace {

using Reply = support::HttpServer::Reply;
using enum support::HttpServer::Delivery;
using namespace testing;

class Requests : public ServerTest {
protected:
    // The reply is put in place before the request goes out. The list isn't cleared here, so the
    // results of several sends add up.
    void send(const std::string& path, Reply answer) {
        server.serve(path, std::move(answer));
        networkManager->httpSend(path, [this](std::string_view result) { heard.emplace_back(result); });
    }

    void exchange(Reply answer) {
        heard.clear();
        send("/ask", std::move(answer));
        // The lock must stand while the request is under way, so this check comes ahead of the
        // wait.
        EXPECT_TRUE(lockingScreen->isLock());
        waitForReplies();
    }

    void listenTo(const std::string& key) {
        networkManager->httpRegisteredHandle(key, [this](const Json& value) { heard.push_back(value.dump()); });
    }

    const std::string success = Base64::encode(R"({"code": 0, "data": {"part": 1}})");
    std::vector<std::string> heard;
};

TEST_F(Requests, StartUpRegistersNoHandlerAndAPlainRequestCarriesNullAndAnEmptyToken) {
    EXPECT_FALSE(networkManager->isConnectGameServer());
    exchange({Base64::encode(R"({"code": 0, "data": {"token": "secret", "user": {}}})")});
    EXPECT_THAT(heard, ElementsAre("SUCC"));
    // A part without a handler costs a warning, and the request still succeeds. The token isn't
    // kept either, as the empty header below shows.
    EXPECT_TRUE(printed("警告：没有找到消息对应的处理方法: token"));
    EXPECT_TRUE(printed("警告：没有找到消息对应的处理方法: user"));

    support::WebSocketServer wire;
    GAME_LOGIN_SERVER_PORT.assign("http" + wire.url().substr(2));
    networkManager->httpSend("/time");
    // The body bnVsbA== is Base64 for null.
    waitUntil([&] { return wire.rawBytes().ends_with("\r\n\r\nbnVsbA=="); }, 0s);
    EXPECT_THAT(wire.rawBytes(), AllOf(StartsWith("POST /time HTTP/1.1\r\n"),
                                       HasSubstr("\nContent-Type: application/json;charset=UTF-8\r\ntoken:\r\n")));
}

TEST_F(Requests, EveryPartIsDispatchedBeforeTheCallbackAndAKeyKeepsItsFirstHandler) {
    listenTo("a");
    listenTo("z");
    EXPECT_ERROR(networkManager->httpRegisteredHandle("a", {}), "重复注册处理函数！");

    // Status 206 is accepted too. The part named other has no handler, hence the one warning.
    exchange({Base64::encode(R"({"code": 0, "data": {"a": [1], "other": 2, "z": "火车"}})"), 206});
    EXPECT_THAT(heard, ElementsAre("[1]", R"("火车")", "SUCC"));
    EXPECT_EQ(timesPrinted("警告：没有找到消息对应的处理方法"), 1);
}

TEST_F(Requests, APartThatItsHandlerRefusesIsAnErrorAndTheCallbackHearsNoSuccess) {
    // Reading a string as an int throws, and the callback then hears neither SUCC nor FAIL.
    networkManager->httpRegisteredHandle("misshapen", [](const Json& value) { std::ignore = value.get<int>(); });
    exchange({Base64::encode(R"({"code": 0, "data": {"misshapen": ""}})")});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("type must be number")));
    EXPECT_TRUE(printed("the reply part misshapen is refused"));
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("type must be number"))) << "as __G__TRACKBACK__ shows it";
}

TEST_F(Requests, AnythingButAWholeEnvelopeShowsTheFailureBoxAndFailsOnceItIsClosed) {
    listenTo("part");
    reply("/elsewhere", "{}");
    const auto withPart = [](const std::string& value) {
        return Base64::encode(R"({"code": 0, "data": {"part": )" + value + "}}");
    };
    // The cases run from the transport to the content: bad status, cut or empty body, a stray
    // newline after the Base64, then JSON of the wrong shape. The last three hold a byte that
    // isn't UTF-8, lists nested 200,000 deep and a string of 1,048,576 characters.
    const Reply cases[] = {
        {success, 207},
        {"", 304},
        {success, 404},
        {.status = 307, .location = "/elsewhere"},
        {.body = success, .delivery = CutShort},
        {""},
        {success + "\n"},
        {Base64::encode("{")},
        {Base64::encode("[0]")},
        {Base64::encode(R"({"data": {}})")},
        {Base64::encode(R"({"code": "0", "data": {}})")},
        {Base64::encode(R"({"code": 0})")},
        {Base64::encode(R"({"code": 0, "data": [1]})")},
        {withPart("\"\xff\"")},
        {withPart(std::string(200'000, '[') + std::string(200'000, ']'))},
        {withPart('"' + std::string(1 << 20, 'x') + '"')},
    };
    for (const auto& answer : cases) {
        // The trace gives the index of the case, which works because answer is a reference into
        // the array.
        SCOPED_TRACE(&answer - cases);
        exchange(answer);
        EXPECT_THAT(shownTexts(), Contains(failureText));
        EXPECT_THAT(heard, IsEmpty());
        closeBox();
        EXPECT_THAT(heard, ElementsAre("FAIL"));
    }
}

TEST_F(Requests, OfTwoFailuresOnlyTheFirstGetsTheBox) {
    GAME_LOGIN_SERVER_PORT.assign(std::string("http://127.0.0.1:1"));
    exchange({});
    // This callback must not run: the first failure already has the box, and the second is
    // dropped.
    networkManager->httpSend("/second", [](std::string_view) { ADD_FAILURE(); });
    waitForReplies();
    closeBox("btnClose");
    EXPECT_THAT(heard, ElementsAre("FAIL"));
    EXPECT_FALSE(layoutManager->isOpen("PopupMsg1"));
}

TEST_F(Requests, AnErrorCodeIsLoggedAndPromptedAndNothingElseHappens) {
    listenTo("part");
    // Codes without a text of their own fall back to errcode- and the code, so -1.5 gives two
    // dashes. 4294967397 is 2^32 + 101 and must not wrap round to 101, which leads to the login
    // scene.
    const std::pair<std::string, std::string> cases[] = {
        {"103", utils->getLanguageByErrorId(103)},
        {"77", "errcode-77"},
        {"-1.5", "errcode--1.5"},
        {"4294967397", "errcode-4294967397"},
    };
    for (const auto& [code, prompt] : cases) {
        exchange({Base64::encode(R"({"data": {"part": 1}, "code": )" + code + "}")});
        EXPECT_TRUE(printed("消息错误码：" + code));
        EXPECT_THAT(shownTexts(), Contains(prompt));
        EXPECT_FALSE(layoutManager->isOpen("PopupMsg1"));
        // The two seconds let a late callback or handler show up in the list.
        play(2s);
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(Requests, ThreeCodesLeadBackToTheLoginScene) {
    const std::pair<int, std::string> cases[] = {
        {500, "errcode-500: 服务器内部错误"}, {101, "errcode-101: 缺少token"}, {102, "errcode-102: 无效的token"}};
    for (const auto& [code, text] : cases) {
        // A pass ends on the login scene, so the next one has to start the game again.
        startGame();
        GAME_LOGIN_SERVER_PORT.assign(server.url());
        exchange({Base64::encode(Json{{"code", code}}.dump())});
        EXPECT_THAT(shownTexts(), Contains(text));
        EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneBattle");
        closeBox(code == 101 ? "btnClose" : "btnSure");
        EXPECT_EQ(sceneManager->getRunningSceneName(), "SceneLogin");
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(Requests, InputStaysLockedUntilTheLastReply) {
    send("/slow", {.body = success, .delivery = Held});
    send("/quick", {success});
    // One reply is in and the other is held back, so the lock must still stand.
    waitUntil([&] { return heard.size() == 1; }, 0s);
    EXPECT_TRUE(lockingScreen->isLock());
    server.release("/slow");
    waitForReplies();
    EXPECT_THAT(heard, ElementsAre("SUCC", "SUCC"));
}

TEST_F(Requests, AReplyForTheRunBeforeASoftRestartIsDropped) {
    send("/late", {.body = success, .delivery = Held});
    waitUntil([&] { return server.requestCount("/late") == 1; }, 0s);
    // The reply is released before the restart but not yet taken in. Were it kept, the list would
    // end up with two SUCC.
    server.release("/late");
    softRestart();
    EXPECT_FALSE(lockingScreen->isLock());
    send("/new", {success});
    waitForReplies();
    EXPECT_THAT(heard, ElementsAre("SUCC"));
}

} // namespace
} // namespace brenvale
