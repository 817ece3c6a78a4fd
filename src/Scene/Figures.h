#pragma once

#include "engine/skeleton/Skeleton.h"
#include "src/Prelude.h"

namespace brenvale {

/// A figure straight from its two files, the base path with ".json" and with ".atlas".
[[nodiscard]] std::shared_ptr<Skeleton> loadFigure(std::string_view basePath, float skeletonScale = 1);
/// Starts decoding that figure's picture on a worker, for a loadFigure that comes soon.
void prefetchFigure(std::string_view basePath);

/// The skin of a colour number.
[[nodiscard]] std::string skinName(int color);

/// An event handler that tells the console what a figure does.
void printFigureEvent(const SkeletonEvent& event);

} // namespace brenvale
