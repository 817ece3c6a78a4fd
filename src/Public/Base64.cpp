#include "src/Public/Base64.h"

#include <cstdint>

namespace brenvale::Base64 {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char pad = '=';

} // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const auto group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 0x3f] : pad;
    }
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    // Padding stands only at the end, one or two of it, and only a whole group of four is read.
    const auto body = text.substr(0, text.find_last_not_of(pad) + 1);
    const auto pads = text.size() - body.size();
    if (text.size() % 4 != 0 || pads > 2)
        return std::nullopt;
    std::string bytes;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto value = alphabet.find(body[i]);
        if (value == alphabet.npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        if (i % 4 == 3)
            for (int shift = 16; shift >= 0; shift -= 8)
                bytes += static_cast<char>(bits >> shift);
    }
    // The last group's two or three letters hold one or two bytes.
    const auto rest = body.size() % 4;
    for (std::size_t i = 1; i < rest; ++i)
        bytes += static_cast<char>(bits << (6 * (4 - rest)) >> (16 - 8 * (i - 1)));
    return bytes;
}

} // namespace brenvale::Base64
