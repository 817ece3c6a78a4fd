#include "tests/support/HttpServer.h"

#include "engine/core/Handle.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {
namespace {

std::unique_ptr<httplib::Server> selfSignedServer() {
    const engine::Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const engine::Handle<X509, X509_free> certificate(X509_new());
    auto* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct HttpServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        const auto found = replies.find(request.path);
        const auto reply = found == replies.end() ? Reply{"Not found", 404} : found->second;
        response.status = reply.status;
        response.set_header("Connection", "close");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        if (reply.delivery == Delivery::Whole)
            return response.set_content(reply.body, "application/octet-stream");
        if (reply.delivery == Delivery::Chunked)
            return response.set_chunked_content_provider(
                "application/octet-stream", [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
                    const auto piece = std::min<std::size_t>(body.size() - offset, 16384);
                    if (piece == 0)
                        sink.done();
                    return piece == 0 || sink.write(body.data() + offset, piece);
                });
        if (reply.delivery == Delivery::Trickled)
            return response.set_content_provider(
                reply.body.size(), "application/octet-stream",
                [this, body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    {
                        std::unique_lock lock(mutex);
                        if (changed.wait_for(lock, std::chrono::milliseconds(10), [&] { return stopping; }))
                            return false;
                    }
                    return sink.write(body.data() + offset, 1);
                });
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [this, reply, path = request.path](auto, auto, httplib::DataSink& sink) {
                                          return sendInHalves(path, reply, sink);
                                      });
    }

    bool sendInHalves(const std::string& path, const Reply& reply, httplib::DataSink& sink) {
        const auto half = reply.body.size() / 2;
        sink.write(reply.body.data(), half);
        if (reply.delivery == Delivery::CutShort)
            return false;
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping || released.contains(path); });
        lock.unlock();
        return sink.write(reply.body.data() + half, reply.body.size() - half);
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::set<std::string> released;
    std::vector<Request> requests;
    bool stopping = false;
};

HttpServer::HttpServer(Scheme scheme) : _state(std::make_unique<State>()) {
    const bool secure = scheme == Scheme::Https;
    _state->server = secure ? selfSignedServer() : std::make_unique<httplib::Server>();
    auto& server = *_state->server;
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        _state->answer(request, response);
    };
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // The default options share a port between servers, and tests run side by side.
    server.set_socket_options([](auto) {});
    _state->origin =
        (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server.bind_to_any_port("127.0.0.1"));
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->stopping = true;
    }
    _state->changed.notify_all();
    _state->server->stop();
    _state->thread.join();
}

std::string HttpServer::url(const std::string& path) const {
    return _state->origin + path;
}

void HttpServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

void HttpServer::release(const std::string& path) {
    const std::scoped_lock lock(_state->mutex);
    _state->released.insert(path);
    _state->changed.notify_all();
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

int HttpServer::requestCount(const std::string& path) const {
    return static_cast<int>(std::ranges::count(requests(), path, &Request::path));
}

} // namespace support
