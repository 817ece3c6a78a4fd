#include "engine/gfx/TextBlock.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Font.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr std::size_t mostBytes = 16 * 1024;
constexpr float smallestFontSize = 6;
constexpr float largestFontSize = 4096;
constexpr float shrinkStep = 0.95f;

constexpr std::u32string_view neverFirst = U"，。、；：？！）》」』】”’…％～,.;:?!)]%";
constexpr std::u32string_view neverLast = U"（《「『【“‘([";

bool isIdeographic(char32_t character) {
    return character >= 0x2E80;
}

/// Words stay whole. Chinese breaks anywhere, except between a punctuation mark and what it belongs to.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

/// The characters of a text with their widths, measured once for all the sizes that are tried.
class LineBreaker {
public:
    LineBreaker(std::string_view text, const Font& font) {
        for (const char32_t character : decodeUtf8(text)) {
            if (character == U'\t')
                _characters += U"  ";
            else if (character >= U' ' || character == U'\n')
                _characters += character;
        }
        for (const char32_t character : _characters)
            _advances.push_back(font.advance(character));
    }

    std::vector<TextBlock::Line> lines(float width) const {
        std::vector<TextBlock::Line> lines;
        for (std::size_t start = 0; start < _characters.size();) {
            const std::size_t end = lineEnd(start, width);
            const bool wrapped = end < _characters.size() && _characters[end] != U'\n';
            std::size_t last = end;
            while (wrapped && last > start && _characters[last - 1] == U' ')
                --last;
            lines.push_back({_characters.substr(start, last - start),
                             std::accumulate(_advances.begin() + start, _advances.begin() + last, 0.0f)});
            start = wrapped ? end : end + 1;
        }
        return lines;
    }

private:
    /// Spaces may hang over the edge. A word that is longer than a line is cut, after one character at least.
    std::size_t lineEnd(std::size_t start, float width) const {
        std::size_t lastBreak = start;
        std::size_t at = start;
        for (float used = 0; at < _characters.size() && _characters[at] != U'\n'; ++at) {
            used += _advances[at];
            if (at == start || _characters[at] == U' ')
                continue;
            if (mayBreakBetween(_characters[at - 1], _characters[at]))
                lastBreak = at;
            if (used > width)
                return lastBreak > start ? lastBreak : at;
        }
        return at;
    }

    std::u32string _characters;
    std::vector<float> _advances;
};

} // namespace

TextBlock TextBlock::layOut(std::string_view text, const TextStyle& style) {
    // A size that is no number, or none that a screen could show, would never shrink into an area.
    const float fontSize =
        std::isnan(style.fontSize) ? smallestFontSize : std::clamp(style.fontSize, 1.0f, largestFontSize);
    TextBlock block{fonts().load(style.font), fontSize};
    const LineBreaker breaker(text.substr(0, mostBytes), *block.font);
    const Vec2 room(style.area.x > 0 ? style.area.x : INFINITY, style.area.y > 0 ? style.area.y : INFINITY);

    for (;; block.fontSize = std::max(block.fontSize * shrinkStep, smallestFontSize)) {
        block.lines = breaker.lines(room.x / block.fontSize);
        if (block.size().y <= room.y)
            return block;
        if (block.fontSize <= smallestFontSize)
            break;
    }
    block.lines.resize(static_cast<std::size_t>(room.y / (block.fontSize * block.font->lineHeight())));
    return block;
}

Vec2 TextBlock::size() const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return Vec2(width, font->lineHeight() * static_cast<float>(lines.size())) * fontSize;
}

} // namespace engine
