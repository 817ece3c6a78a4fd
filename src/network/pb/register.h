#pragma once

#include <string_view>

namespace brenvale {

/// Loads the Protocol Buffers runtime and hands it the compiled message definitions.
struct Register {
    static constexpr std::string_view moduleName = "network.pb.register";

    Register();
};

} // namespace brenvale
