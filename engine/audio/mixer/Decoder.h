#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What a sound's first bytes tell that it is, whatever its name.
enum class SoundFormat { Unknown, Mp3, Wav };

/// Reads the first bytes of the file and goes back to its start.
[[nodiscard]] SoundFormat soundFormatOf(SDL_RWops* file);

/// A sound decoded whole into stereo 16-bit samples at the device's rate, by a loop that stops as soon as what it
/// decoded passes the longest length, so that no file takes more than that (and one chunk) at any moment, whatever
/// its header tells.
struct DecodedSamples {
    /// Empty for what is not kept.
    std::vector<std::int16_t> samples;
    /// What the decoder's own reading of the file tells, or what it decoded to where that is more.
    double seconds = 0;
    /// Why it is not kept, where something tells beside its length.
    std::string fault;
};

[[nodiscard]] DecodedSamples decodeSamples(SDL_RWops* file, int rate, double longestSeconds);

} // namespace engine
