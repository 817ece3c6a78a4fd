#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    void seed(std::uint64_t value) { _generator.seed(value); }
    /// Both ends are included. An empty range is an Error.
    [[nodiscard]] int between(int least, int most);
    /// Of whole coordinates, from the origin to that corner.
    [[nodiscard]] Vec2 pointWithin(Vec2 size);
    [[nodiscard]] Color color();

    template <class List>
    [[nodiscard]] auto oneOf(const List& list) {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

private:
    std::mt19937_64 _generator;
};

/// The one shared generator. Until it is seeded it gives the same numbers at every start.
[[nodiscard]] Random& rng();

} // namespace engine
