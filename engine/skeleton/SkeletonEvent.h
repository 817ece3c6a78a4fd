#pragma once

#include <string_view>

namespace engine {

struct SkeletonEvent {
    /// An animation completes each round, and ends after its last one or when another takes its place.
    enum class Kind { Start, End, Complete, Custom };

    Kind kind;
    int track = 0;
    std::string_view animation;
    /// Of Complete: the rounds played so far.
    int loopCount = 0;
    /// Of Custom.
    std::string_view name;
    int intValue = 0;
    float floatValue = 0;
    std::string_view stringValue;
};

} // namespace engine
