/*
 * Writes a table of data as a Lua module that fills a local table and returns it. appendBody walks
 * the table recursively and gathers lines, taking keys from keyPart and values from literal. The
 * lines carry no breaks of their own; writeTableToFile joins them with the one it is given and
 * replaces the file in one call.
 */
#include "src/Public/Writer.h"

#include "engine/core/Platform.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brenvale {

namespace {

using Lines = std::vector<std::string>;

// Lua does not accept its keywords as bare keys, so isPlainName refuses them and they are written
// in brackets.
constexpr std::string_view reservedWords[] = {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                                              "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                                              "repeat",   "return", "then", "true", "until",  "while"};

bool isPlainName(std::string_view text) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    const auto fits = [&](char letter) {
        return isDigit(letter) || letter == '_' || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    };
    return !text.empty() && !isDigit(text.front()) && std::ranges::all_of(text, fits) &&
           std::ranges::count(reservedWords, text) == 0;
}

/// Text is written as it stands, but for the few letters without whose escape it would not load back.
std::string quote(std::string_view text) {
    std::string result = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\')
            result += {'\\', letter};
        else if (letter == '\n')
            result += "\\n";
        else if (letter == '\r')
            result += "\\r";
        else
            result += letter;
    }
    return result + '"';
}

// Takes text, truth values and numbers; appendBody handles a value that is a table before it gets
// here.
std::string literal(const DataValue& value) {
    if (const auto* text = std::get_if<std::string>(&value.variant()))
        return quote(*text);
    if (const auto* truth = std::get_if<bool>(&value.variant()))
        return *truth ? "true" : "false";
    const double number = value.asReal();
    // Infinity and NaN would be printed as inf and nan, which Lua would read as names of
    // variables.
    if (!std::isfinite(number))
        fail("a data module cannot hold the number {}", number);
    // At most 14 significant digits are kept, and a whole number gets no point: 3.0 is written as
    // 3.
    return fmt::format("{:.14g}", number);
}

std::string keyPart(const DataValue& key) {
    const auto* text = std::get_if<std::string>(&key.variant());
    // The key hp stays hp, while the number 3 becomes [3] and the text end becomes ["end"].
    return text && isPlainName(*text) ? *text : fmt::format("[{}]", literal(key));
}

void appendBody(Lines& lines, const DataValue::Table& table, std::size_t depth) {
    // An empty table still gets one line, left blank, between its braces.
    if (table.empty())
        lines.emplace_back();
    const std::string indentation(depth, '\t');
    for (const auto& [key, value] : table) {
        const auto start = indentation + keyPart(key) + " = ";
        if (const auto* inner = std::get_if<DataValue::Table>(&value.variant())) {
            lines.push_back(start + "{");
            appendBody(lines, *inner, depth + 1);
            lines.push_back(indentation + "},");
        } else {
            // Lua allows a comma after the last entry, so that one needs no special case.
            lines.push_back(start + literal(value) + ",");
        }
    }
}

} // namespace

std::string_view platformLineBreak() {
    return platform() == Platform::Windows ? "\r\n" : "\n";
}

WriteResult writeTableToFile(const DataValue::Table& root, const std::string& savePath, std::string_view lineBreak) {
    Lines lines{"", "", "", "local M = {"};
    appendBody(lines, root, 1);
    // Breaks are put between lines only, so the file ends right after "return M".
    lines.insert(lines.end(), {"}", "return M"});
    // A result that tests true means failure here, and a default WriteResult stands for success.
    if (replaceFile(pathOf(savePath), fmt::to_string(fmt::join(lines, lineBreak))))
        return {false, "写入失败, 不存在路径 savePath = " + savePath};
    return {};
}

} // namespace brenvale
