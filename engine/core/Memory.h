#pragma once

#include <cstddef>

namespace engine {

/// The bytes that the process has allocated and not yet freed.
[[nodiscard]] std::size_t heapInUse();

} // namespace engine
