/*
 * Sends JSON as Base64 text over HTTP and hands the parts of each reply to registered handlers.
 * The response handler in `httpSend` lifts the input lock and lets `replyIn` judge the body.
 * `httpReplyHandle` then either shows the server's error or passes each member of `data` to the
 * handler registered under its name, and reports success last. A failed transport and a malformed
 * reply end in the same message box.
 */
#include "src/Manager/Network/NetworkManager.h"

#include "engine/core/Number.h"
#include "engine/net/Http.h"
#include "src/Config.h"
#include "src/Config/RequireConfig.h"
#include "src/Data/Login.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Base64.h"
#include "src/Public/LockingScreen.h"
#include "src/Public/Log.h"
#include "src/Public/Utils.h"

#include <nlohmann/json.hpp>

namespace brenvale {

namespace {

constexpr auto requestTimeout = 20s;
constexpr std::size_t longestReply = 1 << 20;
/// Copying and printing a value recurse, so a reply without a bound could exhaust the stack.
constexpr int deepestReply = 64;

enum ServerCode { TokenMissing = 101, TokenInvalid = 102, InternalError = 500 };

// `depth` is the number of container levels still allowed: with 1, `[1]` passes and `[[1]]` does
// not. The check stops at the limit, so its own recursion is bounded too.
bool nestsWithin(const Json& value, int depth) {
    const auto fits = [depth](const Json& member) { return nestsWithin(member, depth - 1); };
    return value.is_primitive() || (depth > 0 && std::ranges::all_of(value, fits));
}

/// Nothing unless the server has answered, and with a whole envelope.
std::optional<Json> replyIn(const HttpResponse& response) {
    if (response.status < 200 || response.status > 206)
        return std::nullopt;
    // With exceptions off, `parse` answers text that is not JSON with a discarded value, which
    // `is_object` turns down.
    auto reply = Json::parse(Base64::decode(response.body).value_or(""), nullptr, false);
    // `is_object` must come first: on an object, `[]` adds a missing key as null, which fails the
    // type test, but on a number or an array it would throw.
    if (!reply.is_object() || !nestsWithin(reply, deepestReply) || !reply["code"].is_number())
        return std::nullopt;
    if (reply["code"] == 0 && !reply["data"].is_object())
        return std::nullopt;
    return reply;
}

void showTransportFailure(NetworkManager::OnResult callback) {
    utils->messageBox1("网络连接失败...", [callback = std::move(callback)](PopupResult) {
        if (callback)
            callback(HTTP_RESPONSE_FAIL);
    });
}

void showServerError(double number) {
    const auto digits = fmt::format("{}", number);
    log("消息错误码：%s", digits);
    const auto code = parseNumber(digits);
    // The table is asked first, so even 101 gets only the bare prompt if the table lacks it; the
    // box that leads to the login scene needs a listed code.
    if (!code || !cfgErrorcode->contains(*code))
        utils->prompt("errcode-" + digits);
    else if (code == TokenMissing || code == TokenInvalid || code == InternalError)
        utils->messageBox1(fmt::format("errcode-{}: {}", digits, utils->getLanguageByErrorId(*code)),
                           [](PopupResult) { sceneManager->open("SceneLogin"); });
    else
        utils->promptByErrorCode(*code);
}

} // namespace

NetworkManager::NetworkManager() : _login(require<Data::Login>()) {}

void NetworkManager::httpSend(std::string_view url, const Json& msg, OnResult callback) {
    HttpRequest request{
        .url = *GAME_LOGIN_SERVER_PORT + std::string(url),
        .headers = {{"Content-Type", "application/json;charset=UTF-8"}, {"token", _login->getToken()}},
        .body = Base64::encode(msg.dump()),
        .timeout = requestTimeout,
        .sizeLimit = longestReply,
    };
    http().send(std::move(request), weak_from_this(),
                [this, callback = std::move(callback)](const HttpResponse& response) {
                    // Unlocked before anything else, so an error thrown by a part's handler cannot
                    // leave the input locked.
                    lockingScreen->unLock();
                    if (const auto reply = replyIn(response))
                        httpReplyHandle(*reply, callback);
                    else
                        showTransportFailure(callback);
                });
    lockingScreen->lock();
}

void NetworkManager::httpSend(std::string_view url, OnResult callback) {
    httpSend(url, nullptr, std::move(callback));
}

void NetworkManager::httpRegisteredHandle(std::string name, PartHandler callback) {
    // `try_emplace` leaves the first handler in place when the key is taken.
    if (!registerName.try_emplace(std::move(name), std::move(callback)).second)
        fail("重复注册处理函数！");
}

void NetworkManager::httpReplyHandle(const Json& reply, const OnResult& callback) const {
    if (const double code = reply["code"]; code != 0)
        return showServerError(code);
    // When a handler throws, the parts before it stay applied, and the later parts and the
    // callback are skipped. A part without a handler is only logged.
    for (const auto& [name, value] : reply["data"].items())
        dispatchPart(name, value);
    if (callback)
        callback(HTTP_RESPONSE_SUCC);
}

void NetworkManager::dispatchPart(const std::string& name, const Json& value) const {
    const auto handler = registerName.find(name);
    if (handler == registerName.end())
        return log("警告：没有找到消息对应的处理方法: %s", name);
    // A refusal is an error like any other, and the reply's callback never hears of success.
    try {
        handler->second(value);
    } catch (const std::exception&) {
        log("the reply part %s is refused", name);
        throw;
    }
}

} // namespace brenvale
