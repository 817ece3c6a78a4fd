#include "engine/net/Http.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"
#include "engine/io/Files.h"
#include "engine/io/PendingFile.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr std::chrono::seconds connectTimeout = 15s;
constexpr std::chrono::seconds stallTimeout = 30s;
#ifdef _WIN32
/// Windows keeps the certificates that it trusts in a store of its own rather than in files.
constexpr long sslOptions = CURLSSLOPT_NATIVE_CA;
#else
constexpr long sslOptions = 0;
#endif
constexpr long mostRedirects = 8;
/// How soon a request is abandoned after its owner has gone.
constexpr std::chrono::milliseconds ownerCheck = 50ms;
constexpr std::chrono::milliseconds idleWait = 1h;

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CurlLibrary(const CurlLibrary&) = delete;
    ~CurlLibrary() { curl_global_cleanup(); }
};

/// The main thread's side of a request. It always ends there, since its callbacks may hold anything.
struct Caller {
    Owner owner;
    Http::Done done;
    Http::Progress progress;
    std::atomic<std::int64_t> received;
    std::atomic<std::int64_t> expected;
    std::atomic<bool> progressWaits;
};

/// One request as libcurl runs it, and the answer so far.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, long{connectTimeout.count()});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long{stallTimeout.count()});
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.value_or(0ms).count()));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_request.sizeLimit));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_OPTIONS, sslOptions);
        set(CURLOPT_QUICK_EXIT, 1L); // An abandoned request does not wait for its name lookup.
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        if (_request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            set(CURLOPT_POSTFIELDS, _request.body->data());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
        }
        // An empty header is written "name;", since "name:" asks libcurl to leave it out.
        for (const auto& [name, value] : _request.headers) {
            const auto line = value.empty() ? name + ";" : name + ": " + value;
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
        if (!_request.savePath.empty())
            _file.emplace(pathOf(_request.savePath));
        curl_multi_add_handle(_multi, handle());
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi, handle()); }

    [[nodiscard]] CURL* handle() const { return _handle.get(); }
    [[nodiscard]] std::int64_t received() const { return _received; }

    [[nodiscard]] std::int64_t expected() const {
        curl_off_t length = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return std::max<std::int64_t>(length, 0);
    }

    /// Also puts a saved file in its place.
    [[nodiscard]] HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK)
            return {.error = _refusal.empty() ? curl_easy_strerror(result) : _refusal};
        if (isSaving())
            if (const auto error = _file->commit())
                return {.error = error.message()};
        return {.status = status(), .body = std::move(_body)};
    }

private:
    static std::size_t onData(char* data, std::size_t, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->take({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }

    [[nodiscard]] int status() const {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    [[nodiscard]] bool isSaving() const { return _file && status() == HttpResponse::ok; }

    [[nodiscard]] bool take(std::string_view bytes) {
        const bool saving = isSaving();
        if ((saving ? static_cast<std::size_t>(_received) : _body.size()) + bytes.size() > _request.sizeLimit) {
            _refusal = "The answer is too long";
        } else if (saving) {
            if (const auto error = _file->write(bytes))
                _refusal = error.message();
            _received += std::ssize(bytes);
        } else {
            _body += bytes;
        }
        return _refusal.empty();
    }

    CURLM* _multi;
    HttpRequest _request;
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
    std::optional<PendingFile> _file;
    std::string _body;
    std::string _refusal;
    std::int64_t _received = 0;
};

struct Job {
    HttpRequest request;
    std::shared_ptr<Caller> caller;
    std::optional<Transfer> transfer;
    std::optional<CURLcode> result;
};

} // namespace

class Http::Worker {
public:
    ~Worker() {
        _stopping = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
    }

    void add(HttpRequest request, std::shared_ptr<Caller> caller) {
        const std::scoped_lock lock(_mutex);
        _waiting.emplace_back(std::move(request), std::move(caller));
        curl_multi_wakeup(_multi.get());
    }

private:
    void run() {
        while (!_stopping) {
            admitWaiting();
            perform();
            _jobs.remove_if([this](Job& job) { return report(job); });
            const auto wait = _jobs.empty() ? idleWait : ownerCheck;
            curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
    }

    void admitWaiting() {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.splice(_jobs.end(), _waiting);
        }
        for (auto& job : _jobs)
            if (!job.transfer)
                job.transfer.emplace(_multi.get(), std::move(job.request));
    }

    void perform() {
        int left = 0;
        curl_multi_perform(_multi.get(), &left);
        while (const auto* message = curl_multi_info_read(_multi.get(), &left))
            for (auto& job : _jobs)
                if (job.transfer->handle() == message->easy_handle)
                    job.result = message->data.result;
    }

    /// Tells the caller what is new, and answers whether the job is over.
    bool report(Job& job) {
        const auto owner = job.caller->owner;
        const bool abandoned = owner.expired();
        reportProgress(job);
        if (!job.result && !abandoned)
            return false;
        auto response = abandoned ? HttpResponse{} : job.transfer->finish(*job.result);
        job.transfer.reset();
        _queue.post(owner, [caller = std::move(job.caller), response = std::move(response)]() mutable {
            caller->done(std::move(response));
        });
        return true;
    }

    /// At most one report waits for the main thread, and it reads the newest figures.
    void reportProgress(const Job& job) {
        auto& caller = *job.caller;
        if (!caller.progress || caller.received == job.transfer->received())
            return;
        caller.expected = job.transfer->expected();
        caller.received = job.transfer->received();
        if (!caller.progressWaits.exchange(true))
            _queue.post(caller.owner, [caller = job.caller] {
                caller->progressWaits = false;
                caller->progress(caller->received, caller->expected);
            });
    }

    MainQueue& _queue = mainQueue();
    CurlLibrary _library;
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    std::mutex _mutex;
    std::list<Job> _waiting;
    std::list<Job> _jobs;
    std::atomic<bool> _stopping = false;
    std::thread _thread{[this] { run(); }};
};

bool fitsInHeader(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
}

Http::Http() = default;
Http::~Http() = default;

void Http::send(HttpRequest request, Owner owner, Done done, Progress progress) {
    for (const auto& [name, value] : request.headers)
        if (!fitsInHeader(name) || !fitsInHeader(value))
            fail("The header {} holds a control character", name);
    if (!_worker)
        _worker = std::make_unique<Worker>();
    _worker->add(std::move(request), std::make_shared<Caller>(std::move(owner), std::move(done), std::move(progress)));
}

void Http::close() {
    _worker.reset();
}

} // namespace engine
