#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using FormatArgument = std::variant<long long, double, std::string_view>;

template <class T>
[[nodiscard]] FormatArgument formatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<long long>(value);
    else
        return std::string_view(value);
}

[[nodiscard]] std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills a printf-style text that may come from a table. %s takes a number as well and spare arguments are ignored;
/// any other misfit is an Error.
template <class... Args>
[[nodiscard]] std::string formatText(std::string_view format, const Args&... args) {
    return formatList(format, {formatArgument(args)...});
}

/// The pieces between the delimiters, empty ones included. They point into the text.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, std::string_view delimiter);

} // namespace engine
