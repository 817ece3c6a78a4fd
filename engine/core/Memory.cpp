#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

#ifdef _WIN32

std::size_t heapInUse() {
    std::size_t used = 0;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK)
        if (block._useflag == _USEDENTRY)
            used += block._size;
    return used;
}

/// Windows' heap hands large blocks back by itself.
void alwaysReturnLargeBlocks() {}

#else

std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void alwaysReturnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

#endif

} // namespace engine
