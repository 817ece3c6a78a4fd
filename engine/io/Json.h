#pragma once

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <tuple>

namespace engine {

/// Copying, printing or converting a JSON value recurses once for each level, so every reader of outside JSON refuses
/// a deeper one before anything walks it.
inline constexpr int deepestJsonNesting = 128;

/// For the engine's own readers, which add the file's name to what is thrown. The depth is limited, and so may be the
/// count of values, each a list, an object or a single one, which is told before they are all built.
[[nodiscard]] inline nlohmann::json parseJson(std::string_view text,
                                              std::size_t mostValues = std::numeric_limits<std::size_t>::max()) {
    std::size_t values = 0;
    return nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using enum nlohmann::json::parse_event_t;
        if (depth > deepestJsonNesting)
            fail("it is nested too deeply");
        if ((event == value || event == array_end || event == object_end) && ++values > mostValues)
            fail("it holds more than {} values", mostValues);
        return true;
    });
}

/// For JSON that another library goes on to read as it likes: the same parser, building nothing, refuses what nests
/// more than deepestJsonNesting levels deep. Text that is no JSON passes, since the library refuses it at the same
/// place, before it could reach anything that follows.
inline void checkJsonNesting(std::string_view text) {
    struct Depth : nlohmann::json_sax<nlohmann::json> {
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool key(string_t&) override { return true; }
        bool start_object(std::size_t) override { return enter(); }
        bool end_object() override { return leave(); }
        bool start_array(std::size_t) override { return enter(); }
        bool end_array() override { return leave(); }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

        bool enter() {
            if (++levels > deepestJsonNesting)
                fail("it is nested too deeply");
            return true;
        }
        bool leave() {
            --levels;
            return true;
        }

        int levels = 0;
    } depth;
    std::ignore = nlohmann::json::sax_parse(text, &depth);
}

} // namespace engine
