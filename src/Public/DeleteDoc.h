#pragma once

#include "engine/core/Format.h"
#include "src/Public/Update.h"

/// An older form of the install check, which kept the content version under another key.
namespace brenvale::DeleteDoc {

inline void deleteFile() {
    Update::resetUpdateFile("current-version-code");
}

/// Nothing for an empty delimiter.
[[nodiscard]] inline std::optional<std::vector<std::string>> split(std::string_view input, std::string_view delimiter) {
    if (delimiter.empty())
        return std::nullopt;
    const auto pieces = engine::split(input, delimiter);
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

} // namespace brenvale::DeleteDoc
