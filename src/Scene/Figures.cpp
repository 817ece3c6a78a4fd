/*
 * Derives both of a figure's files from one base path, to load them now or to prefetch the
 * picture, and prints a figure's events to the console.
 */
#include "src/Scene/Figures.h"

namespace brenvale {

std::shared_ptr<Skeleton> loadFigure(std::string_view basePath, float skeletonScale) {
    const std::string base(basePath);
    return make<Skeleton>(loadSkeleton(base + ".json", base + ".atlas", skeletonScale));
}

void prefetchFigure(std::string_view basePath) {
    // The path has to be put together just as in loadFigure, or the worker would decode a picture
    // that the later load does not ask for.
    prefetchSkeletonPicture(std::string(basePath) + ".atlas");
}

std::string skinName(int color) {
    return fmt::format("skin{}", color);
}

void printFigureEvent(const SkeletonEvent& event) {
    using enum SkeletonEvent::Kind;
    const auto track = fmt::format("track {}", event.track);
    switch (event.kind) {
    case Start: return print(track, "start", event.animation);
    case End: return print(track, "end");
    case Complete: return print(track, "complete", event.loopCount);
    case Custom: return print(track, "event", event.name, event.intValue, event.floatValue, event.stringValue);
    }
}

} // namespace brenvale
