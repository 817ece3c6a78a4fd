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

/// Windows' heap is set up before the program runs, and hands large blocks back by itself.
void setUpHeap() {}

#else

std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void setUpHeap() {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // The C library sets its heap up at the first call that allocates, measures or trims, and two such first calls on
    // two threads at once read it half set up. Where a sanitizer's allocator stands in for its allocation, the first
    // would be the game's own: a measure when a layout closes, or a trim after a sound's decoding on a worker.
    static_cast<void>(mallinfo2());
}

#endif

} // namespace engine
