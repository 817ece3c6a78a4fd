#include "engine/core/Error.h"

#include "engine/core/Console.h"

#include <boost/stacktrace.hpp>

#include <utility>

namespace engine {
namespace {

constexpr std::size_t deepestStack = 48;

Error currentError() {
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        return Error(other.what());
    } catch (...) {
        return Error("unknown error");
    }
}

} // namespace

struct Error::Stack {
    boost::stacktrace::stacktrace calls;
};

Error::Error(const std::string& message)
    : std::runtime_error(message), _stack(std::make_shared<Stack>(boost::stacktrace::stacktrace(1, deepestStack))) {}

std::string Error::stackTrace() const {
    return to_string(_stack->calls);
}

void ErrorReporter::report(const Error& error) noexcept {
    if (_observer)
        _observer(error);
    if (!_handler || _reporting) {
        warn(error.what());
        return;
    }
    _reporting = true;
    // Called on a copy, since the handler may replace itself.
    if (!guarded([&] { ErrorHandler{_handler}(error); }))
        warn(error.what());
    _reporting = false;
}

void setErrorHandler(ErrorHandler handler) {
    errorReporter().setHandler(std::move(handler));
}

void reportCurrentError() noexcept {
    errorReporter().report(currentError());
}

} // namespace engine
