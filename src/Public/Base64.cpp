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
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t start = 0; start < text.size(); start += 4) {
        std::uint32_t bits = 0;
        int digits = 0;
        for (const char letter : text.substr(start, 4)) {
            const auto value = letter == pad ? 0 : alphabet.find(letter);
            if (value == alphabet.npos)
                return std::nullopt;
            bits = bits << 6 | value;
            digits += letter != pad;
        }
        for (int i = 0; i < digits - 1; ++i)
            bytes += static_cast<char>(bits >> (16 - 8 * i));
    }
    return bytes;
}

} // namespace brenvale::Base64
