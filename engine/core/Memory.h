#pragma once

#include <cstddef>

namespace engine {

/// The bytes that the process has allocated and not yet freed.
[[nodiscard]] std::size_t heapInUse();

/// Left alone, the allocator learns to keep blocks as large as a decoded picture or tune after they are freed.
void alwaysReturnLargeBlocks();

} // namespace engine
