/*
 * Cuts UTF-8 text into characters, measures it and breaks it into lines. Measuring and breaking
 * both go through getUTF8StrTable and count a character of three bytes as two columns, others as
 * one.
 */
#include "src/Public/Utils.h"

#include <bit>

namespace brenvale {

namespace {

constexpr int widestCharacter = 2;

std::size_t lengthOf(char firstByte) {
    // The leading one bits give the length: 0xE4 has three, while an ASCII letter has none and is
    // raised to 1 below. A single one marks a continuation byte, which cannot start a character.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(firstByte));
    if (leadingOnes == 1 || leadingOnes > 4)
        fail("不是utf8");
    return std::max(leadingOnes, 1);
}

int widthOf(std::string_view character) {
    return lengthOf(character.front()) == 3 ? widestCharacter : 1;
}

} // namespace

std::vector<std::string> Utils::getUTF8StrTable(std::string_view str) {
    std::vector<std::string> characters;
    while (!str.empty())
        str.remove_prefix(characters.emplace_back(str.substr(0, lengthOf(str.front()))).size());
    return characters;
}

int Utils::getUTF8StrWidth(std::string_view str) {
    int width = 0;
    for (const auto& character : getUTF8StrTable(str))
        width += widthOf(character);
    return width;
}

Utils::BrokenText Utils::insertLineToStr(std::string_view str, int len) {
    BrokenText broken{.lines = str.empty() ? 0 : 1};
    int width = 0;
    for (const auto& character : getUTF8StrTable(str)) {
        // Room for a wide character is demanded even before a narrow one. With len 5, "abcdef"
        // breaks after "d", since 4 + 2 > 5.
        if (width + widestCharacter > len) {
            broken.text += '\n';
            ++broken.lines;
            width = 0;
        }
        broken.text += character;
        width += widthOf(character);
    }
    return broken;
}

std::string Utils::getNumberString(double number) {
    // Negative zero equals 0 as well, so it does not come out as "-0".
    return number == 0 ? "+0" : fmt::format("{:+.14g}", number);
}

} // namespace brenvale
