#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

void printLine(std::string_view line);

/// Writes one line to the host's console, its values separated by tabs.
template <class First, class... Rest>
void print(const First& first, const Rest&... rest) {
    auto line = fmt::format("{}", first);
    ((line += fmt::format("\t{}", rest)), ...);
    printLine(line);
}

} // namespace engine
