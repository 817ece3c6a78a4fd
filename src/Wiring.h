#pragma once

#include <string_view>

namespace brenvale {

/// Loads and publishes the game's shared objects, in the one order that works.
struct Wiring {
    static constexpr std::string_view moduleName = "Wiring";

    Wiring();
};

} // namespace brenvale
