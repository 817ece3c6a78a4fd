#pragma once

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

namespace engine {

/// For the engine's own readers, which add the file's name to what is thrown. The depth is limited, since copying or
/// printing a value recurses.
[[nodiscard]] inline nlohmann::json parseJson(std::string_view text) {
    constexpr int deepestNesting = 128;
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > deepestNesting)
            fail("it is nested too deeply");
        return true;
    });
}

} // namespace engine
