#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The encoding of RFC 4648 with the standard alphabet, padded and without line breaks.
namespace brenvale::Base64 {

[[nodiscard]] std::string encode(std::string_view bytes);
/// Nothing when a character is foreign or a pad is missing.
[[nodiscard]] std::optional<std::string> decode(std::string_view text);

} // namespace brenvale::Base64
