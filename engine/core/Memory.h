#pragma once

#include <cstddef>

namespace engine {

/// The bytes that the process has allocated and not yet freed.
[[nodiscard]] std::size_t heapInUse();

/// Sets the allocator up on this thread before any other can reach it, and lets it always return blocks as large as a
/// decoded picture or tune, which it would otherwise learn to keep after they are freed.
void setUpHeap();

} // namespace engine
