#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void alwaysReturnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

} // namespace engine
