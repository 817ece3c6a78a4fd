/*
 * Searches an index range by halving, and maps a tree of nodes by their names.
 */
#include "src/Public/Utils.h"

namespace brenvale {

std::optional<int> Utils::searchByHalves(const std::function<int(int)>& checkAt, int start, int end) {
    while (start <= end) {
        const int middle = start + (end - start + 1) / 2;
        const int side = checkAt(middle);
        if (side == 0)
            return middle;
        // Since middle is rounded up, it reaches end only with one or two indexes left, such as 4
        // and 5, and start is the last to try.
        if (middle == end)
            return checkAt(start) == 0 ? std::optional(start) : std::nullopt;
        if (side != -1 && side != 1)
            break;
        (side == -1 ? end : start) = middle;
    }
    return std::nullopt;
}

void Utils::initChild(NamedNode& root, const Node& target) {
    for (const auto& child : target.children())
        if (!child->name().empty())
            initChild(root.children[child->name()] = {.node = child}, *child);
}

} // namespace brenvale
