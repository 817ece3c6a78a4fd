/*
 * Runs all requests on one worker thread, which the first send() starts, and brings progress and
 * results to the main queue. send() puts a job on the waiting list and wakes the worker, which
 * admits it, drives the transfers and reports, round after round. The mutex guards the waiting
 * list, the stop flag and a Caller's figures are atomic, and the running jobs belong to the worker
 * thread alone.
 */
#include "engine/net/Http.h"

#include "engine/core/Console.h"
#include "engine/core/CrashStack.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Library.h"
#include "engine/io/PendingFile.h"
#include "engine/net/HttpTransfers.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// How soon a request is abandoned after its owner has gone.
constexpr std::chrono::milliseconds ownerCheck = 50ms;
// Without jobs there is nothing to look after; add() and the destructor cut this wait short.
constexpr std::chrono::milliseconds idleWait = 1h;

/// The main thread's side of a request. It always ends there, since its callbacks may hold anything.
struct Caller {
    Owner owner;
    Http::Done done;
    Http::Progress progress;
    std::atomic<std::int64_t> received;
    std::atomic<std::int64_t> expected;
    // True from the posting of a progress report until it starts to run.
    std::atomic<bool> progressWaits;
};

/// One request, and the answer so far.
class Transfer {
public:
    Transfer(HttpTransfers& transfers, HttpRequest request) : _request(std::move(request)) {
        if (!_request.savePath.empty())
            _file.emplace(pathOf(_request.savePath));
        _transfer = transfers.start(_request, [this](std::string_view bytes) { return take(bytes); });
    }
    // The library's callback holds `this`, so a Transfer must stay where it was built. Job
    // therefore makes it in place.
    Transfer(const Transfer&) = delete;

    [[nodiscard]] const HttpTransfer* handle() const { return _transfer.get(); }
    /// Without its query, which may carry what is not for a log.
    [[nodiscard]] std::string shownUrl() const { return _request.url.substr(0, _request.url.find_first_of("?#")); }
    [[nodiscard]] std::int64_t received() const { return _received; }
    [[nodiscard]] std::int64_t expected() const { return _transfer->expected(); }

    /// Also puts a saved file in its place.
    [[nodiscard]] HttpResponse finish(const std::optional<std::string>& failure, bool isOutOfBounds) {
        // When take() broke the transfer off, its own reason tells more than the library's.
        if (failure)
            return {.error = _refusal.empty() ? *failure : _refusal, .isOutOfBounds = isOutOfBounds || _isTooLong};
        // Only an ok answer reaches the file. After any other status nothing is committed, and the
        // body holds what the server sent.
        if (isSaving())
            if (const auto error = _file->commit())
                return {.error = error.message()};
        return {.status = _transfer->status(), .body = std::move(_body)};
    }

private:
    [[nodiscard]] bool isSaving() const { return _file && _transfer->status() == HttpResponse::ok; }

    [[nodiscard]] bool take(std::string_view bytes) {
        const bool saving = isSaving();
        // Counts what is stored plus the new piece: with 90 bytes of a limit of 100 stored, 10
        // more pass and 11 are refused. Answering false breaks the transfer off.
        if ((saving ? static_cast<std::size_t>(_received) : _body.size()) + bytes.size() > _request.sizeLimit) {
            _refusal = "The answer is too long";
            _isTooLong = true;
        } else if (saving) {
            if (const auto error = _file->write(bytes))
                _refusal = error.message();
            // Grows for saved files only, so a request that gathers its answer in the body reports
            // no progress.
            _received += std::ssize(bytes);
        } else {
            _body += bytes;
        }
        return _refusal.empty();
    }

    HttpRequest _request;
    std::optional<PendingFile> _file;
    std::string _body;
    std::string _refusal;
    bool _isTooLong = false;
    std::int64_t _received = 0;
    /// Last, since it goes first: it may still hand over bytes until it does.
    std::unique_ptr<HttpTransfer> _transfer;
};

// The request is moved into the transfer when the worker admits the job; until then the transfer
// is empty.
struct Job {
    HttpRequest request;
    std::shared_ptr<Caller> caller;
    std::optional<Transfer> transfer;
    /// Set once it has ended, with the library's reason when it failed.
    std::optional<std::optional<std::string>> result;
    bool isOutOfBounds = false;
};

} // namespace

class Http::Worker {
public:
    explicit Worker(std::unique_ptr<HttpTransfers> transfers) : _transfers(std::move(transfers)) {}
    Worker(const Worker&) = delete;

    // The flag is set before the wake, so that the woken thread sees it. Jobs still under way are
    // dropped without a call to done.
    ~Worker() {
        _stopping = true;
        _transfers->wake();
        _thread.join();
    }

    void add(HttpRequest request, std::shared_ptr<Caller> caller) {
        const std::scoped_lock lock(_mutex);
        _waiting.emplace_back(std::move(request), std::move(caller));
        _transfers->wake();
    }

private:
    void run() {
        const CrashStack crashStack;
        while (!_stopping) {
            admitWaiting();
            perform();
            _jobs.remove_if([this](Job& job) { return report(job); });
            // An owner that goes wakes nobody, so running jobs are looked at every 50 ms at the
            // latest.
            const auto wait = _jobs.empty() ? idleWait : ownerCheck;
            _transfers->wait(wait);
        }
    }

    void admitWaiting() {
        {
            // The lock covers just the splice, which relinks the list without moving a job, so
            // add() need not wait while transfers are started.
            const std::scoped_lock lock(_mutex);
            _jobs.splice(_jobs.end(), _waiting);
        }
        for (auto& job : _jobs)
            if (!job.transfer)
                job.transfer.emplace(*_transfers, std::move(job.request));
    }

    void perform() {
        // The handle leads back to the job. admitWaiting() has run before, so each job has a
        // transfer. A success sets the result too, to an empty failure, which differs from no
        // result at all.
        for (auto& [transfer, failure, isOutOfBounds] : _transfers->perform())
            for (auto& job : _jobs)
                if (job.transfer->handle() == transfer) {
                    job.result = std::move(failure);
                    job.isOutOfBounds = isOutOfBounds;
                }
    }

    /// Tells the caller what is new, and answers whether the job is over.
    bool report(Job& job) {
        // A copy, since the Caller that holds it is moved into the callback below.
        const auto owner = job.caller->owner;
        const bool abandoned = owner.expired();
        // Goes first, so that the last progress is queued ahead of done.
        reportProgress(job);
        if (!job.result && !abandoned)
            return false;
        // An abandoned job skips finish(), which would put its file in place.
        auto response = abandoned ? HttpResponse{} : job.transfer->finish(*job.result, job.isOutOfBounds);
        const auto url = job.transfer->shownUrl();
        // Ends the transfer, even one still running, now that the response and address have been
        // taken from it.
        job.transfer.reset();
        // Posted for an abandoned job as well, to hand its Caller over to the main thread instead
        // of destroying it here.
        _queue.post(owner, [caller = std::move(job.caller), response = std::move(response), url]() mutable {
            if (!response.error.empty())
                warn(fmt::format("the request for {} failed: {}", url, response.error));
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
                // Cleared before the figures are read: bytes that arrive in between queue another
                // report instead of going unseen.
                caller->progressWaits = false;
                caller->progress(caller->received, caller->expected);
            });
    }

    MainQueue& _queue = mainQueue();
    // Declared before the lists, so that it outlives the transfers in them.
    std::unique_ptr<HttpTransfers> _transfers;
    std::mutex _mutex;
    std::list<Job> _waiting;
    std::list<Job> _jobs;
    std::atomic<bool> _stopping = false;
    // Last, since the thread starts at once and run() uses the members above.
    std::thread _thread{[this] { run(); }};
};

// A line break in a value could begin another header. Tabs are refused too, while bytes from 0x80
// up pass, as they are compared unsigned.
bool fitsInHeader(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
}

Http::Http() = default;
// Stands here because destroying the worker needs its complete type.
Http::~Http() = default;

void Http::send(HttpRequest request, Owner owner, Done done, Progress progress) {
    for (const auto& [name, value] : request.headers)
        if (!fitsInHeader(name) || !fitsInHeader(value))
            fail("The header {} holds a control character", name);
    if (!_worker) {
        std::unique_ptr<HttpTransfers> transfers;
        if (const auto open = libraryFunction<OpenHttpTransfers>("http", "openHttpTransfers"))
            open(transfers);
        // Goes through the queue, so that done is not called from within send(). The next send()
        // looks for the library again.
        if (!transfers)
            return mainQueue().post(owner,
                                    [done = std::move(done)] { done({.error = "The HTTP library is missing"}); });
        _worker = std::make_unique<Worker>(std::move(transfers));
    }
    _worker->add(std::move(request), std::make_shared<Caller>(std::move(owner), std::move(done), std::move(progress)));
}

// Waits for the worker thread to end. A later send() starts a new one.
void Http::close() {
    _worker.reset();
}

} // namespace engine
