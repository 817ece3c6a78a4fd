#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine {

/// What an archive may hold, unpacked, in bytes.
inline constexpr std::uint64_t largestArchive = 1 << 30;

/// Unpacks an archive into a folder, over the files that are there, all or nothing: after an Error the folder is as it
/// was. Damage, a link, an entry that would land outside the folder, an absurd size and being cancelled are Errors.
/// May run on any thread.
void unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
           const std::function<bool()>& isCancelled);

} // namespace engine
