#pragma once

#include "src/Manager/Network/NetworkManager.h"
#include "src/Public/LockingScreen.h"
#include "tests/support/GameTest.h"
#include "tests/support/HttpServer.h"

namespace brenvale {

/// The started game, with a game server on loopback.
class ServerTest : public GameTest {
protected:
    static constexpr std::string_view failureText = "网络连接失败...";

    ServerTest();

    /// Serves a successful reply with those parts, given as JSON text.
    void reply(std::string_view path, std::string_view parts);
    /// Waits until no request holds the input lock.
    void waitForReplies();
    /// Closes the message box with that button, and waits for its callback.
    void closeBox(std::string_view button = "btnSure");
    /// Starts the game's logic anew in the running engine.
    void softRestart();

    template <class Model>
    static void handle(std::string key, void (Model::*handler)(const Json&)) {
        networkManager->httpRegisteredHandle(std::move(key), std::bind_front(handler, require<Model>()));
    }

    support::HttpServer server;
};

} // namespace brenvale
