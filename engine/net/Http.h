#pragma once

#include "engine/core/MainQueue.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// Whether the text may stand in a header: a control character could end the line and begin another.
[[nodiscard]] bool fitsInHeader(std::string_view text);

struct HttpRequest {
    std::string url;
    std::vector<HttpHeader> headers;
    /// Makes the request a POST, which follows no redirect, so that its headers reach no other server.
    std::optional<std::string> body;
    /// Where the answer goes in place of memory. The file is replaced only by a whole answer of status 200.
    std::string savePath;
    /// For the whole exchange. With or without it, a connection that stalls is given up.
    std::optional<std::chrono::milliseconds> timeout;
    /// Of the answer, in memory or saved, in bytes. A longer one is given up as soon as it is known to be longer.
    std::size_t sizeLimit = 16 << 20;
};

struct HttpResponse {
    static constexpr int ok = 200;

    /// 0 unless an answer came whole; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    /// Whether it was given up at a bound of the request: its size limit, its timeout or a stall.
    bool isOutOfBounds = false;
};

/// Runs http and https requests side by side, on a thread that starts with the first of them. Callbacks come on the
/// main thread, on a later frame. A request whose owner is gone is abandoned.
class Http {
public:
    using Done = std::function<void(HttpResponse)>;
    /// Of a file that is being saved. `expected` is 0 when the server does not say.
    using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

    Http();
    ~Http();

    /// A header that does not fit in its line is an Error.
    void send(HttpRequest request, Owner owner, Done done, Progress progress = {});
    /// Abandons every request and ends the thread.
    void close();

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

[[nodiscard]] Http& http();

} // namespace engine
