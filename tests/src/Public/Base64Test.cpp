/*
 * Encodes and decodes byte strings, zero bytes included, and checks that malformed text decodes to
 * nullopt.
 */
#include "src/Public/Base64.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

using namespace std::string_literals;

TEST(Base64, GoesBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xfe", "+//+"},
        {"a\0\0\0"s, "YQAAAA=="},
        {std::string(90, '\0'), std::string(120, 'A')},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
}

TEST(Base64, RefusesPadsBeforeTheEndAndForeignOrMissingCharacters) {
    // The s suffix keeps the zero byte in "Zm9\0", which would otherwise end the text at three
    // characters.
    for (const auto& text : {"Zg"s, "Zm9vY"s, "Zm9v\nZg="s, "Zm9 "s, "-__-"s, "Zm9\0"s, "Zm9\xff"s, "Zg==Zm8="s,
                             "Zm8=Zm9v"s, "Z=g="s, "=Zm8"s, "Z==="s, "===="s, "Zm9vZ==="s, "Zg=="s + "===="s})
        EXPECT_EQ(Base64::decode(text), std::nullopt) << text;
}

} // namespace
} // namespace brenvale
