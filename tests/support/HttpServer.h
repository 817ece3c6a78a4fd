#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port. A path that is not served answers 404.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Those with a value.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    enum class Delivery {
        Whole,
        /// The connection is dropped after half of the body.
        CutShort,
        /// The second half of the body waits for `release`.
        Held,
        /// In pieces, with no length announced.
        Chunked,
        /// A byte every 10 ms, with the whole length announced.
        Trickled,
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    /// The secure server's certificate is signed by itself, so no client should trust it.
    enum class Scheme { Http, Https };

    explicit HttpServer(Scheme scheme = Scheme::Http);
    ~HttpServer();

    [[nodiscard]] std::string url(const std::string& path = "") const;

    /// For every method, until the path is served anew.
    void serve(const std::string& path, Reply reply);
    /// Lets the held replies of that path go on, now and later.
    void release(const std::string& path);

    /// In the order of their arrival.
    [[nodiscard]] std::vector<Request> requests() const;
    [[nodiscard]] int requestCount(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace support
