/*
 * Reads the command line into an Options, and throws an Error at the first argument it cannot use.
 * Each option takes its value from the same iterator that drives the loop, and a repeated option
 * keeps its last value.
 */
#include "host/Options.h"

#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/io/Files.h"
#include "src/Scene/SceneDefinition.h"

namespace host {

using namespace engine;

namespace {

Vec2 parseSize(std::string_view text) {
    constexpr int least = 64, most = 8192;
    const auto sides = split(text, "x");
    const auto side = [&](std::size_t index) {
        // Anything but two parts counts as no number: "1280x720" passes, "1280" does not, and
        // "1280x32" fails because 32 is below the least.
        const auto length = sides.size() == 2 ? parseNumber(sides[index]) : std::nullopt;
        if (!length || *length < least || *length > most)
            fail("--size takes WxH, each from {} to {}, and not \"{}\"", least, most, text);
        return *length;
    };
    return {side(0), side(1)};
}

} // namespace

Options Options::parse(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        const auto value = [&]() -> std::string {
            // An empty argument counts as a missing value.
            if (next == arguments.end() || next->empty())
                fail("{} needs a value", option);
            return *next++;
        };
        if (option == "--help")
            options.help = true;
        else if (option == "--size")
            options.size = parseSize(value());
        else if (option == "--data-dir")
            options.dataDir = pathOf(value());
        else if (option == "--scene")
            options.scene = value();
        else
            fail("unknown option \"{}\"; see --help", option);
    }
    // Checked after the loop, so only the last scene named has to exist.
    if (options.scene && !brenvale::isSceneName(*options.scene))
        fail("there is no scene \"{}\"", *options.scene);
    return options;
}

} // namespace host
