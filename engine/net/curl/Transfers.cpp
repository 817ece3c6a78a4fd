/*
 * Runs HTTP requests on libcurl's multi interface. Each Transfer sets up one easy handle and adds
 * it to the multi handle shared by all, and perform then moves them on together. Arriving bytes go
 * straight to the request's taker, and finished handles are traced back to their Transfer through
 * a private pointer. Results stay readable until the caller destroys the Transfer, which takes it
 * off the multi handle.
 */
#include "engine/core/Handle.h"
#include "engine/net/HttpTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Running out of this time also ends in CURLE_OPERATION_TIMEDOUT, so perform reports it as out of
// bounds.
constexpr std::chrono::seconds connectTimeout = 15s;
// Paired with a limit of 1 byte a second: a transfer slower than that for 30 seconds is given up.
constexpr std::chrono::seconds stallTimeout = 30s;
#ifdef _WIN32
/// Windows keeps the certificates that it trusts in a store of its own rather than in files.
constexpr long sslOptions = CURLSSLOPT_NATIVE_CA;
#else
constexpr long sslOptions = 0;
#endif
// A ninth redirect fails the request, though not as out of bounds.
constexpr long mostRedirects = 8;

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlLibrary(const CurlLibrary&) = delete;
    ~CurlLibrary() { curl_global_cleanup(); }
};

class Transfer : public HttpTransfer {
public:
    // Libcurl copies the URL and the body is copied explicitly, so the request may go once this
    // returns. A missing timeout becomes 0, which libcurl takes as none. A request that begins on
    // https may be redirected only to https.
    Transfer(CURLM* multi, const HttpRequest& request, HttpTransfers::Take take)
        : _multi(multi), _take(std::move(take)) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, long{connectTimeout.count()});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long{stallTimeout.count()});
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.value_or(0ms).count()));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.sizeLimit));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_OPTIONS, sslOptions);
        set(CURLOPT_QUICK_EXIT, 1L); // An abandoned request does not wait for its name lookup.
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_ERRORBUFFER, _reason.data());
        // The size comes first, because libcurl copies that many bytes when it is given the body.
        // Zero bytes within the body are therefore kept.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
        }
        // An empty header is written "name;", since "name:" asks libcurl to leave it out.
        for (const auto& [name, value] : request.headers) {
            const auto line = value.empty() ? name + ";" : name + ": " + value;
            // Appending returns the list's head, so ownership is released before the call and
            // taken back from its result.
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
        // Comes last, when every option is set. Libcurl now holds this object's address, so it
        // must not be copied or moved.
        curl_multi_add_handle(_multi, handle());
    }
    Transfer(const Transfer&) = delete;
    // Runs before the members are destroyed, so the easy handle leaves the multi handle before its
    // cleanup.
    ~Transfer() override { curl_multi_remove_handle(_multi, handle()); }

    [[nodiscard]] CURL* handle() const { return _handle.get(); }

    [[nodiscard]] int status() const override {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    /// The kind of failure, and the library's words for what it met, such as a certificate that it could not trust.
    [[nodiscard]] std::string reason(CURLcode result) const {
        const std::string kind = curl_easy_strerror(result);
        // The buffer starts zeroed, so an empty first character means that libcurl added no
        // detail.
        return _reason.front() ? kind + ": " + _reason.data() : kind;
    }

    [[nodiscard]] std::int64_t expected() const override {
        curl_off_t length = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Libcurl gives -1 for an unknown length, which becomes 0 here.
        return std::max<std::int64_t>(length, 0);
    }

private:
    static std::size_t onData(char* data, std::size_t, std::size_t size, void* transfer) {
        // Any count other than the size stops the transfer. A refusal ends as a write error, which
        // perform does not count as out of bounds.
        return static_cast<Transfer*>(transfer)->_take({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    // The option call is variadic and converts nothing, so each value must already have the type
    // that libcurl expects, such as long.
    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }

    // Not owned. A transfer must be destroyed before the Transfers that started it.
    CURLM* _multi;
    HttpTransfers::Take _take;
    Handle<curl_slist, curl_slist_free_all> _headers;
    std::array<char, CURL_ERROR_SIZE> _reason{};
    // Declared last so that it is cleaned up first, while the header list and error buffer that it
    // points to still exist.
    Handle<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

class Transfers : public HttpTransfers {
public:
    [[nodiscard]] std::unique_ptr<HttpTransfer> start(const HttpRequest& request, Take take) override {
        return std::make_unique<Transfer>(_multi.get(), request, std::move(take));
    }

    [[nodiscard]] std::vector<Ended> perform() override {
        int left = 0;
        curl_multi_perform(_multi.get(), &left);
        std::vector<Ended> ended;
        while (const auto* message = curl_multi_info_read(_multi.get(), &left)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            auto* ours = static_cast<Transfer*>(transfer);
            const auto result = message->data.result;
            // An answer of status 404 is still CURLE_OK and carries no failure; the caller has to
            // look at the status.
            ended.push_back({ours, result == CURLE_OK ? std::nullopt : std::optional(ours->reason(result)),
                             result == CURLE_OPERATION_TIMEDOUT || result == CURLE_FILESIZE_EXCEEDED});
        }
        return ended;
    }

    void wait(std::chrono::milliseconds longest) override {
        // A wake that comes between two waits is not lost: it ends the next one at once.
        curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
    }

    void wake() override { curl_multi_wakeup(_multi.get()); }

private:
    // Declared before the multi handle, so that global setup comes before it and global cleanup
    // after it.
    CurlLibrary _library;
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
};

} // namespace

// C linkage keeps the name unmangled, so that it can be looked up as plain text.
extern "C" void openHttpTransfers(std::unique_ptr<HttpTransfers>& transfers) {
    transfers = std::make_unique<Transfers>();
}

} // namespace engine
