#pragma once

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

/// For the engine's own readers, which add the file's name to what is thrown. The depth is limited, since copying or
/// printing a value recurses, and so may be the count of values, each a list, an object or a single one, which is told
/// before they are all built.
[[nodiscard]] inline nlohmann::json parseJson(std::string_view text,
                                              std::size_t mostValues = std::numeric_limits<std::size_t>::max()) {
    constexpr int deepestNesting = 128;
    std::size_t values = 0;
    return nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using enum nlohmann::json::parse_event_t;
        if (depth > deepestNesting)
            fail("it is nested too deeply");
        if ((event == value || event == array_end || event == object_end) && ++values > mostValues)
            fail("it holds more than {} values", mostValues);
        return true;
    });
}

} // namespace engine
