#pragma once

#include "engine/runtime/DataValue.h"
#include "src/Prelude.h"

namespace brenvale {

struct WriteResult {
    bool written = true;
    std::string message;

    explicit operator bool() const { return written; }
};

[[nodiscard]] std::string_view platformLineBreak();

/// Saves a table as a data module that loads back as the same table, its numbers cut to 14 significant digits. A write
/// that fails leaves the earlier file whole. A number that is not finite, an absent value and a table as a key are
/// errors.
[[nodiscard]] WriteResult writeTableToFile(const DataValue::Table& root, const std::string& savePath,
                                           std::string_view lineBreak = platformLineBreak());

} // namespace brenvale
