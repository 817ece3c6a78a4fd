#pragma once

#include "engine/core/Error.h"

#include <functional>
#include <memory>

namespace engine {

/// A callback that may be absent, may replace itself while it runs, and whose errors go to the error handler.
template <class Signature>
class Handler {
public:
    void set(std::function<Signature> callback) {
        _callback = callback ? std::make_shared<std::function<Signature>>(std::move(callback)) : nullptr;
    }

    template <class... Args>
    void operator()(Args&&... args) const {
        if (const auto held = _callback)
            guarded([&] { (*held)(std::forward<Args>(args)...); });
    }

private:
    std::shared_ptr<std::function<Signature>> _callback;
};

} // namespace engine
