#pragma once

#include "engine/skeleton/Skeleton.h"
#include "src/Prelude.h"

#include <map>

namespace brenvale {

/// Parsed skeletons by base path, from which figures are made without touching a file. A figure keeps its data alive,
/// also after the cache has let go of it.
class SpineCache {
public:
    static constexpr std::string_view moduleName = "Scene.SceneBattle.SpineCache";

    void load(const std::string& path);
    void remove(const std::string& path);
    void removeAll() { skeletonAnimationCache.clear(); }
    [[nodiscard]] std::shared_ptr<Skeleton> create(const std::string& path, float scale = 1) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletonAnimationCache;
};

} // namespace brenvale
