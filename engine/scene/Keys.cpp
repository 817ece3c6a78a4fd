/*
 * Reads keyed values from JSON and interpolates between them. The constructor turns each entry
 * into a frame and insists on ascending times, because `at` finds its place by binary search. A
 * frame's curve shapes the stretch from that key to the next, so the last key's curve has no
 * effect.
 */
#include "engine/scene/Keys.h"

#include "engine/core/Error.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

using nlohmann::json;

Keys::Keys(const json& list) {
    if (!list.is_array())
        fail("{} is no list of keys", list.dump());
    for (const auto& key : list)
        _keys.push_back(readFrame(key));
    // Equal times pass. Of such keys the last one counts from that time on, which allows a sudden
    // jump.
    if (!std::ranges::is_sorted(_keys, {}, &Frame::time))
        fail("the keys {} are out of order", list.dump());
}

Keys::Frame Keys::readFrame(const json& key) {
    // In the order of `Curve`, since the index found here is cast to it.
    constexpr std::array<std::string_view, 5> curveNames{"linear", "in", "out", "inOut", "step"};

    std::size_t count = key.is_array() ? key.size() : 0;
    auto curve = Curve::Linear;
    // A curve name is taken off the count, so `[1, 5, "in"]` leaves two entries, a time and one
    // value.
    if (count > 0 && key.back().is_string()) {
        const auto name = std::ranges::find(curveNames, key[--count].get<std::string>());
        if (name == curveNames.end())
            fail("the key {} has an unknown curve", key.dump());
        curve = static_cast<Curve>(name - curveNames.begin());
    }
    if (count != 2 && count != 3)
        fail("{} is no key", key.dump());
    if (key[1].is_boolean())
        return {readTime(key[0]), Vec2(key[1].get<bool>()), Curve::Step};
    // With two entries, `key[count - 1]` is `key[1]` again, which gives the one value to both x
    // and y.
    return {readTime(key[0]), readPair(json::array({key[1], key[count - 1]})), curve};
}

// Maps a share from 0 to 1 onto the curve. At 0.5, In gives about 0.29, Out about 0.71 and InOut
// 0.5. Step stays at 0, which holds the earlier key's value.
float Keys::shape(Curve curve, float share) {
    const float angle = share * std::numbers::pi_v<float> / 2;
    switch (curve) {
    case Curve::In: return 1 - std::cos(angle);
    case Curve::Out: return std::sin(angle);
    case Curve::InOut: return (1 - std::cos(2 * angle)) / 2;
    case Curve::Step: return 0;
    case Curve::Linear: break;
    }
    return share;
}

Vec2 Keys::at(Duration time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Frame::time);
    if (next == _keys.begin())
        return next->value;
    const auto& last = *std::prev(next);
    if (next == _keys.end())
        return last.value;
    // `next` is strictly later than `time` and `last` is not, so the divisor is above zero.
    // Between keys at 1 s and 3 s, a time of 1.5 s gives 0.25.
    const float share = toSeconds(time - last.time) / toSeconds(next->time - last.time);
    return glm::mix(last.value, next->value, shape(last.curve, share));
}

Duration readTime(const json& seconds) {
    if (!seconds.is_number() || seconds.get<double>() < 0 || seconds.get<double>() > toSeconds(24h))
        fail("{} is no time", seconds.dump());
    return fromSeconds(seconds.get<double>());
}

Vec2 readPair(const json& pair) {
    if (pair.is_number())
        return Vec2(pair.get<float>());
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        fail("{} is no pair of numbers", pair.dump());
    return {pair[0].get<float>(), pair[1].get<float>()};
}

Vec2 readPair(const json& object, const char* member, Vec2 fallback) {
    const auto found = object.find(member);
    return found == object.end() ? fallback : readPair(*found);
}

} // namespace engine
