#pragma once

#include "src/Public/Json.h"

#include <chrono>
#include <optional>

// Readers for what the game server sends. A value of another shape is an error, and a null member counts as absent.
namespace brenvale::Data {

using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

[[nodiscard]] const Json& asRecord(const Json& value);
[[nodiscard]] const Json& asList(const Json& value);
/// A record or a list, whose contents are the server's business.
[[nodiscard]] const Json& asTable(const Json& value);
[[nodiscard]] double asNumber(const Json& value);
[[nodiscard]] int asInteger(const Json& value);
/// From milliseconds since the epoch.
[[nodiscard]] Moment asMoment(const Json& value);

/// Null when the record lacks it.
[[nodiscard]] const Json* findMember(const Json& record, const char* name);

/// `optionalMember(record, "gem", asNumber)`
template <class T>
[[nodiscard]] std::optional<std::remove_cvref_t<T>> optionalMember(const Json& record, const char* name,
                                                                   T (&as)(const Json&)) {
    if (const auto* member = findMember(record, name))
        return as(*member);
    return std::nullopt;
}

} // namespace brenvale::Data
