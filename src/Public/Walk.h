#pragma once

#include <ranges>
#include <vector>

namespace brenvale {

/// Visits a map whose entries the visits may add, replace and remove. Each key that the map had at the start gets one
/// turn, with a copy of the value that it has by then; a key that is gone by then gets none.
template <class Map, class Visit>
void walk(const Map& map, const Visit& visit) {
    const auto keys = std::views::keys(map);
    for (const auto& key : std::vector(keys.begin(), keys.end())) {
        if (const auto entry = map.find(key); entry != map.end())
            visit(key, typename Map::mapped_type(entry->second));
    }
}

} // namespace brenvale
