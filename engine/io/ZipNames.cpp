/*
 * Turns a file name into a key, so that two names can be compared by plain string equality. A pure
 * ASCII name is only lowered; any other is decoded to code points, decomposed, case-folded,
 * decomposed again and encoded. Letters are looked up by binary search in sorted tables, while
 * Korean syllables are split by arithmetic.
 */
#include "engine/io/ZipNames.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

struct Mapping {
    char32_t letter;
    std::u32string_view into;
};

struct CombiningClass {
    char32_t first, last;
    int kind;
};

#include "engine/io/ZipNamesTables.inc"

/// The syllables of Korean's alphabet, which decompose by rule into their two or three letters.
constexpr char32_t firstSyllable = 0xAC00, firstLead = 0x1100, firstVowel = 0x1161, firstTail = 0x11A7;
constexpr char32_t vowels = 21, tails = 28, syllables = 19 * vowels * tails;

template <std::size_t count>
const std::u32string_view* mapped(const Mapping (&table)[count], char32_t letter) {
    const auto found = std::ranges::lower_bound(table, letter, {}, &Mapping::letter);
    return found != std::end(table) && found->letter == letter ? &found->into : nullptr;
}

int combiningClass(char32_t letter) {
    // Searches by the end of each range, so the ranges must ascend without overlapping. A letter
    // in a gap finds the next range, which starts beyond it, and gets 0, as a starter does.
    const auto found = std::ranges::lower_bound(combiningClasses, letter, {}, &CombiningClass::last);
    return found != std::end(combiningClasses) && found->first <= letter ? found->kind : 0;
}

/// Unicode's canonical decomposition: each letter replaced by its parts, and each run of accents put in their order.
std::u32string decomposed(std::u32string_view text) {
    std::u32string parts;
    for (const char32_t letter : text) {
        // The subtraction is unsigned: a letter below the first syllable wraps to a huge number,
        // so one comparison checks both bounds. U+D55C gives 10588, which splits into lead 18,
        // vowel 0 and tail 4: U+1112, U+1161, U+11AB.
        if (const char32_t syllable = letter - firstSyllable; syllable < syllables) {
            parts += firstLead + syllable / (vowels * tails);
            parts += firstVowel + syllable % (vowels * tails) / tails;
            if (syllable % tails != 0)
                parts += firstTail + syllable % tails;
        } else if (const auto* into = mapped(canonicalDecompositions, letter)) {
            parts += *into;
        } else {
            parts += letter;
        }
    }
    for (auto run = parts.begin(); run != parts.end();) {
        const auto isStarter = [](char32_t letter) { return combiningClass(letter) == 0; };
        run = std::find_if_not(run, parts.end(), isStarter);
        const auto end = std::find_if(run, parts.end(), isStarter);
        // Stable, because accents of equal class must keep their order.
        std::ranges::stable_sort(run, end, {}, combiningClass);
        run = end;
    }
    return parts;
}

std::u32string caseFolded(std::u32string_view text) {
    std::u32string folded;
    for (const char32_t letter : text) {
        if (const auto* into = mapped(caseFoldings, letter))
            folded += *into;
        else
            folded += letter;
    }
    return folded;
}

} // namespace

std::string spelling(std::string_view name) {
    // Nearly every name is plain ASCII, which needs no tables.
    if (std::ranges::all_of(name, [](unsigned char letter) { return letter < 0x80; })) {
        std::string lower(name);
        std::ranges::transform(lower, lower.begin(), [](char letter) {
            return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        });
        return lower;
    }
    // The first pass sorts the iota accent U+0345 behind other accents before folding makes it a
    // full letter, which no sort moves.
    return encodeUtf8(decomposed(caseFolded(decomposed(decodeUtf8(name)))));
}

} // namespace engine
