#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

/// The one exception type: a message, and the stack at the place where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// One call a line, innermost first. Names are looked up only now, so throwing is cheap.
    [[nodiscard]] std::string stackTrace() const;

private:
    struct Stack;
    std::shared_ptr<const Stack> _stack;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

using ErrorHandler = std::function<void(const Error&)>;

/// Takes caught errors to the game's handler. Without one, or when that fails in turn, they are printed on the console.
class ErrorReporter {
public:
    /// The observer is the host's, and sees every error whatever the game does with it.
    explicit ErrorReporter(ErrorHandler observer) : _observer(std::move(observer)) {}

    void setHandler(ErrorHandler handler) { _handler = std::move(handler); }
    void report(const Error& error) noexcept;

private:
    ErrorHandler _observer;
    ErrorHandler _handler;
    bool _reporting = false;
};

[[nodiscard]] ErrorReporter& errorReporter();

void setErrorHandler(ErrorHandler handler);
/// Hands the exception that is being caught to the error handler.
void reportCurrentError() noexcept;

/// Runs a callback for the frame loop: an error ends the callback, reaches the error handler and goes no further.
template <class Callback>
bool guarded(Callback&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (...) {
        reportCurrentError();
        return false;
    }
}

} // namespace engine
