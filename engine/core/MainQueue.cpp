#include "engine/core/MainQueue.h"

#include "engine/core/CrashStack.h"
#include "engine/core/Error.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t mostWorkers = 3;

struct Job {
    Owner owner;
    std::function<MainQueue::Completion()> work;
    MainQueue::Completion completion;

    void run() noexcept {
        try {
            if (!owner.expired())
                completion = work();
        } catch (...) {
            completion = [error = std::current_exception()] { std::rethrow_exception(error); };
        }
    }
};

/// A job is handed on by pointer, so that what its functions captured is only ever destroyed on the main thread.
using Jobs = std::list<std::unique_ptr<Job>>;

} // namespace

/// The workers wait on plain condition variables and end when the queue closes. Stop tokens are kept out of it: where
/// the standard library has no futex, as with MinGW's, a stop callback's end waits on a semaphore whose wake-up can be
/// lost, and a worker then never ends.
struct MainQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    Jobs waiting;
    Jobs finished;
    std::size_t working = 0;
    bool closed = false;
    std::vector<std::thread> workers;

    void serve() {
        const CrashStack crashStack;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return closed || !waiting.empty(); });
            if (closed)
                break;
            auto job = std::move(waiting.front());
            waiting.pop_front();
            ++working;
            lock.unlock();
            job->run();
            lock.lock();
            --working;
            finished.push_back(std::move(job));
            settled.notify_all();
        }
        lock.unlock();
        // A decoder that failed has left its message with this thread, and SDL only tidies up after its own threads.
        SDL_TLSCleanup();
    }

    Jobs take(Jobs& jobs) {
        const std::scoped_lock lock(mutex);
        return std::exchange(jobs, {});
    }
};

MainQueue::MainQueue() : _state(std::make_unique<State>()) {}

MainQueue::~MainQueue() {
    close();
}

void MainQueue::post(Owner owner, Completion completion) {
    const std::scoped_lock lock(_state->mutex);
    if (!_state->closed)
        _state->finished.push_back(std::make_unique<Job>(std::move(owner), nullptr, std::move(completion)));
}

void MainQueue::inBackground(Owner owner, std::function<Completion()> work) {
    auto& state = *_state;
    const std::scoped_lock lock(state.mutex);
    if (state.closed)
        return;
    state.waiting.push_back(std::make_unique<Job>(std::move(owner), std::move(work)));
    if (state.workers.size() < std::min(state.waiting.size() + state.working, mostWorkers))
        state.workers.emplace_back([&state] { state.serve(); });
    state.wake.notify_one();
}

bool MainQueue::isBusy() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->working > 0 || !_state->waiting.empty() || !_state->finished.empty();
}

void MainQueue::settle() {
    auto& state = *_state;
    std::unique_lock lock(state.mutex);
    state.settled.wait(lock, [&state] { return state.closed || (state.waiting.empty() && state.working == 0); });
}

void MainQueue::drain() {
    for (const auto& job : _state->take(_state->finished))
        if (const auto owner = job->owner.lock(); owner && job->completion)
            guarded(job->completion);
}

void MainQueue::close() {
    std::vector<std::thread> workers;
    {
        const std::scoped_lock lock(_state->mutex);
        _state->closed = true;
        workers = std::exchange(_state->workers, {});
    }
    _state->wake.notify_all();
    _state->settled.notify_all();
    for (auto& worker : workers)
        worker.join();
    _state->take(_state->waiting);
    _state->take(_state->finished);
}

} // namespace engine
