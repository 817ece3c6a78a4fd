/*
 * Fills printf-style texts and cuts texts at a delimiter. formatList walks the format from one
 * percent sign to the next, copies the plain text between and hands each placeholder, with the
 * next argument, to fill. That converts the argument where the conversion letter asks for another
 * kind, and leaves the writing to fmt::sprintf. A runtime error on the way comes out as one Error
 * that quotes the format.
 */
#include "engine/core/Format.h"

#include "engine/core/Error.h"

#include <fmt/printf.h>

#include <cmath>

namespace engine {
namespace {

/// Fills one placeholder, such as "%02d". A number serves as either kind of number where nothing is lost.
std::string fill(std::string_view placeholder, const FormatArgument& argument) {
    const char conversion = placeholder.back();
    const auto isOneOf = [&](std::string_view letters) { return letters.find(conversion) != letters.npos; };

    if (const auto* whole = std::get_if<long long>(&argument)) {
        // The number becomes text first, so that a width still applies: "%5s" pads 42 with three
        // spaces.
        if (conversion == 's')
            return fmt::sprintf(placeholder, fmt::to_string(*whole));
        if (isOneOf("eEfFgG"))
            return fmt::sprintf(placeholder, static_cast<double>(*whole));
    } else if (const auto* real = std::get_if<double>(&argument)) {
        if (conversion == 's')
            return fmt::sprintf(placeholder, fmt::format("{:.14g}", *real));
        // 3.0 passes as 3, while 2.5 stays a double. The bound keeps the cast defined and also
        // stops infinity, which equals its own truncation.
        if (isOneOf("dixX") && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
            return fmt::sprintf(placeholder, static_cast<long long>(*real));
    }
    return std::visit([&](auto value) { return fmt::sprintf(placeholder, value); }, argument);
}

} // namespace

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments) try {
    std::string text;
    auto argument = arguments.begin();
    // Walked on a copy, since the handler below quotes the whole format.
    auto rest = format;
    for (auto start = rest.find('%'); start != rest.npos; start = rest.find('%')) {
        // Skips flags, width and precision to the conversion letter: in "%02d left" that is index
        // 3, and the placeholder is "%02d".
        const auto last = rest.find_first_not_of("-+ #.0123456789", start + 1);
        if (last == rest.npos)
            fail("it ends inside a placeholder");
        const auto placeholder = rest.substr(start, last + 1 - start);
        text += rest.substr(0, start);
        rest.remove_prefix(last + 1);

        if (placeholder == "%%")
            text += '%';
        else if (argument == arguments.end())
            fail("a value is missing");
        else
            text += fill(placeholder, *argument++);
    }
    return text += rest;
} catch (const std::runtime_error& error) {
    fail("cannot fill \"{}\": {}", format, error.what());
}

std::vector<std::string_view> split(std::string_view text, std::string_view delimiter) {
    // It would be found at 0 without end, and nothing would be cut off.
    if (delimiter.empty())
        fail("cannot split at an empty delimiter");
    std::vector<std::string_view> pieces;
    for (auto end = text.find(delimiter); end != text.npos; end = text.find(delimiter)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    // What follows the last delimiter, even if empty: "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

} // namespace engine
