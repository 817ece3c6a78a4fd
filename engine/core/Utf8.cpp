/*
 * Converts between UTF-8 and whole code points. decodeUtf8 takes one character at a time from
 * firstCharacter, which answers nothing for a malformed start, and encodeUtf8 writes whatever it
 * is given without such checks. Both rely on encodedLength for the number of bytes.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

int encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte, which cannot begin a character; a longer
    // count may reach past the text's end.
    if (length == 1 || length > std::ssize(text))
        return std::nullopt;

    // Keeps the lead's payload: 0xE2 has length 3, so the mask is 0x0F and 2 remains.
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses longer forms than needed: C0 80 decodes to 0, which takes one byte, not two.
    if (encodedLength(character) != length || isSurrogate || character > 0x10FFFF)
        return std::nullopt;
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        characters += character.value_or(U'\uFFFD');
        // After a bad byte only that one is skipped, as the next may begin a valid character.
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int length = encodedLength(character);
        // For length 3 this is 0x1FE0, of which the cast to char keeps 0xE0.
        const char32_t lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
    }
    return text;
}

} // namespace engine
