#pragma once

#include <string_view>

namespace brenvale {

/// The place to register the data models' reply handlers. The game ships without a server and registers none.
struct NetworkDefinition {
    static constexpr std::string_view moduleName = "Manager.Network.NetworkDefinition";
};

} // namespace brenvale
