#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brenvale {

using Json = nlohmann::json;

} // namespace brenvale
