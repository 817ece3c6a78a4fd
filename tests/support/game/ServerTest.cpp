/*
 * Points the started game at the test's own server and wraps the steps that tests repeat: canned
 * replies, waiting, closing a box and restarting.
 */
#include "tests/support/game/ServerTest.h"

#include "src/Config.h"
#include "src/Manager/LayoutManager.h"
#include "src/Public/Base64.h"
#include "src/Public/Update.h"

namespace brenvale {

ServerTest::ServerTest() {
    startGame();
    GAME_LOGIN_SERVER_PORT.assign(server.url());
}

void ServerTest::reply(std::string_view path, std::string_view parts) {
    // Parts of {"a": 1} become {"code": 0, "data": {"a": 1}} before encoding.
    server.serve(std::string(path), {Base64::encode(fmt::format(R"({{"code": 0, "data": {}}})", parts))});
}

void ServerTest::waitForReplies() {
    waitUntil([] { return !lockingScreen->isLock(); }, 0s);
}

void ServerTest::closeBox(std::string_view button) {
    play(1s);
    tap(*layoutManager->getObj("PopupMsg1")->get<Node>(button));
    play(1s);
}

void ServerTest::softRestart() {
    Update::reset();
    waitForScene("SceneBattle");
    // Assigned again once the battle scene runs, as the constructor does after startGame().
    GAME_LOGIN_SERVER_PORT.assign(server.url());
}

} // namespace brenvale
