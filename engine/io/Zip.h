#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine {

/// What an archive may hold, unpacked, in bytes.
inline constexpr std::uint64_t largestArchive = 1 << 30;

/// Unpacks an archive into a folder, over the files that are there, all or nothing: after an Error the folder is as it
/// was. Damage, a link, an entry that would land outside the folder, or outside the folders of it that `within` names
/// when it names any, a ":" in a name (a drive or a stream on Windows), a name that the game keeps for its own files or
/// that Windows treats specially, an absurd size and being cancelled are Errors, each naming the entry. May run on any
/// thread.
void unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
           const std::function<bool()>& isCancelled, std::span<const std::string> within = {});

/// Takes back what an unpacking into the folder that was cut short, by a kill or a power cut, had placed there, and
/// removes what it had staged. A plan that names a path which placing could not have written, or which leads through a
/// link, is refused whole and told on the console. For the start of a run, before anything in the folder is read.
void undoCutShortUnpacking(const std::filesystem::path& folder);

} // namespace engine
