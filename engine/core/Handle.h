#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and ends it with that library's function.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace engine
