#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is no part of a valid character becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

} // namespace engine
