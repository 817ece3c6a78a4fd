#include "engine/core/Random.h"

#include "engine/core/Error.h"

namespace engine {

int Random::between(int least, int most) {
    if (least > most)
        fail("there is no number from {} to {}", least, most);
    return std::uniform_int_distribution(least, most)(_generator);
}

} // namespace engine
