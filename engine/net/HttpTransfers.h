#pragma once

#include "engine/net/Http.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One request as the transfer library runs it. It is given up when this object goes.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// 0 until the server has answered.
    [[nodiscard]] virtual int status() const = 0;
    /// Of the answer, in bytes; 0 when the server does not say.
    [[nodiscard]] virtual std::int64_t expected() const = 0;
};

/// Runs http and https requests side by side, for the one thread that calls it; only `wake` may come from another.
/// This is all that the engine and the transfer library know of each other.
class HttpTransfers {
public:
    /// Is handed the answer's bytes as they come, and gives the transfer up by answering false.
    using Take = std::function<bool(std::string_view bytes)>;

    struct Ended {
        HttpTransfer* transfer;
        /// The library's reason, when no whole answer came.
        std::optional<std::string> failure;
        /// Whether the failure came at the request's size limit, its timeout or a stall.
        bool isOutOfBounds = false;
    };

    virtual ~HttpTransfers() = default;

    /// Everything of the request but its file, which is the taker's.
    [[nodiscard]] virtual std::unique_ptr<HttpTransfer> start(const HttpRequest& request, Take take) = 0;
    /// Moves every transfer on as far as it goes without waiting, and tells which have ended since the last call.
    [[nodiscard]] virtual std::vector<Ended> perform() = 0;
    /// Until a transfer has something to do, so long has passed or `wake` is called.
    virtual void wait(std::chrono::milliseconds longest) = 0;
    virtual void wake() = 0;
};

/// The library's one function.
using OpenHttpTransfers = void(std::unique_ptr<HttpTransfers>& transfers);

} // namespace engine
