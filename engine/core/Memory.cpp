#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace engine
