#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Whom background work is done for. Its completion is dropped once the owner is gone.
using Owner = std::weak_ptr<const void>;

/// A member that makes any object an owner of background work.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    operator Owner() const { return _token; }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

/// Carries completions from other threads to the start of the next frame, also while the game is paused.
class MainQueue {
public:
    using Completion = std::function<void()>;

    MainQueue();
    ~MainQueue();

    /// May be called from any thread. The owner is kept alive during the call.
    void post(Owner owner, Completion completion);
    /// Runs the work on a worker thread and posts the completion that it returns. An Error that it throws reaches the
    /// error handler instead.
    void inBackground(Owner owner, std::function<Completion()> work);
    /// Whether background work is under way or a completion waits.
    [[nodiscard]] bool isBusy() const;
    /// Waits until no background work is under way or waiting. Its completions are not called.
    void settle();
    /// Calls what was posted before this call.
    void drain();
    /// Waits for the work in hand and drops the rest, with all that comes later.
    void close();

private:
    struct State;
    std::unique_ptr<State> _state;
};

[[nodiscard]] MainQueue& mainQueue();

} // namespace engine
