#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {

/// A value over time, as timelines and skeletons key it: `[time, value]` or `[time, x, y]`, each with an optional
/// curve. A key of one value gives it for both x and y.
class Keys {
public:
    Keys() = default;
    /// A list that is malformed or out of order is an Error. A truth value counts as 0 or 1 and holds until the next
    /// key.
    explicit Keys(const nlohmann::json& list);

    [[nodiscard]] bool empty() const { return _keys.empty(); }
    /// There must be a key. Before the first and after the last, that key's value holds.
    [[nodiscard]] Vec2 at(Duration time) const;

private:
    enum class Curve { Linear, In, Out, InOut, Step };

    struct Frame {
        Duration time;
        Vec2 value;
        Curve curve;
    };

    [[nodiscard]] static Frame readFrame(const nlohmann::json& key);
    [[nodiscard]] static float shape(Curve curve, float share);

    std::vector<Frame> _keys;
};

/// A time in seconds. Anything but a number from zero to a day is an Error.
[[nodiscard]] Duration readTime(const nlohmann::json& seconds);
/// `[x, y]`, or one number for both. Anything else is an Error.
[[nodiscard]] Vec2 readPair(const nlohmann::json& pair);
/// An object's member as a pair, or the fallback where it has none.
[[nodiscard]] Vec2 readPair(const nlohmann::json& object, const char* member, Vec2 fallback = {});

} // namespace engine
