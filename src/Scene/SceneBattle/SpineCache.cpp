/*
 * Keeps parsed skeleton data by path and makes figures from it. Loads and removals must pair up:
 * loading a path twice, removing an absent one or creating from one that was not loaded fails.
 */
#include "src/Scene/SceneBattle/SpineCache.h"

#include "src/Scene/Figures.h"

namespace brenvale {

void SpineCache::load(const std::string& path) {
    // Tested before loadFigure, so that a repeated path is not read again.
    if (skeletonAnimationCache.contains(path))
        fail("重复加载！");
    skeletonAnimationCache.emplace(path, loadFigure(path)->data());
}

void SpineCache::remove(const std::string& path) {
    if (skeletonAnimationCache.erase(path) == 0)
        fail("移除不存在的加载！");
}

std::shared_ptr<Skeleton> SpineCache::create(const std::string& path, float scale) const {
    const auto prototype = skeletonAnimationCache.find(path);
    if (prototype == skeletonAnimationCache.end())
        fail("没有缓存!");
    auto figure = make<Skeleton>(prototype->second);
    figure->setScale(scale);
    return figure;
}

} // namespace brenvale
