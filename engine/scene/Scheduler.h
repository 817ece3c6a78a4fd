#pragma once

#include "engine/core/Time.h"

#include <functional>
#include <memory>

namespace engine {

/// Keeps a registration for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// Repeating calls that belong to no node.
class Scheduler {
public:
    /// The first call comes after one interval.
    [[nodiscard]] Subscription every(Duration interval, std::function<void()> callback);
};

[[nodiscard]] Scheduler& scheduler();

} // namespace engine
