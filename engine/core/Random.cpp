/*
 * Draws numbers, points and colours, all through between, which advances the one generator.
 */
#include "engine/core/Random.h"

#include "engine/core/Error.h"

namespace engine {

int Random::between(int least, int most) {
    if (least > most)
        fail("there is no number from {} to {}", least, most);
    return std::uniform_int_distribution(least, most)(_generator);
}

Vec2 Random::pointWithin(Vec2 size) {
    return {between(0, static_cast<int>(size.x)), between(0, static_cast<int>(size.y))};
}

Color Random::color() {
    const auto channel = [this] { return static_cast<std::uint8_t>(between(0, 255)); };
    // Braces evaluate in order, so a seed gives the same colour; alpha stays 255.
    return {channel(), channel(), channel()};
}

} // namespace engine
