/*
 * Keeps a use count for each atlas path and calls the frame cache only for the first `add` and the
 * last `remove`, while `removeAll` unloads every listed atlas whatever its count.
 */
#include "src/Manager/PlistCacheManager.h"

#include "engine/gfx/FrameCache.h"
#include "src/Public/Log.h"

#include <fmt/ranges.h>

namespace brenvale {

void PlistCacheManager::add(const std::string& path) {
    if (!list.contains(path))
        frames().addAtlas(path);
    // Counted after loading, so an `addAtlas` that throws leaves no entry.
    ++list[path];
}

void PlistCacheManager::remove(const std::string& path) {
    if (!list.contains(path))
        return log("警告：没有合图%s还想移除它？", path);
    if (--list[path] == 0) {
        list.erase(path);
        frames().removeAtlas(path);
    }
    print(fmt::format("atlases in use: {}", list));
}

void PlistCacheManager::removeAll() {
    for (const auto& [path, count] : list)
        frames().removeAtlas(path);
    list.clear();
}

} // namespace brenvale
