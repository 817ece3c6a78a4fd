#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How a disk that ignores case and the difference between a composed letter and a letter with its accents sees a
/// name, as Windows and most disks of phones and Macs do: two names are one file there when their spellings are equal.
/// It is Unicode's canonical caseless match (decomposed, folded with full case folding, decomposed again), so "A.png"
/// meets "a.png", a composed "é" meets "e" with a combining accent, and "ß" meets "ss". A byte that is no part of a
/// UTF-8 character spells U+FFFD, as it would be read on Windows.
[[nodiscard]] std::string spelling(std::string_view name);

} // namespace engine
