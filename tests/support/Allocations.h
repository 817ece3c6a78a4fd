#pragma once

#include <cstddef>

namespace engine {

/// How often this thread has called operator new.
[[nodiscard]] std::size_t allocationCount();

} // namespace engine
