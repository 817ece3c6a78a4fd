#pragma once

#include "engine/core/Time.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How much of each pixel is covered, in rows from the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    [[nodiscard]] std::uint8_t& at(int x, int y) { return coverage[y * width + x]; }
    [[nodiscard]] std::uint8_t at(int x, int y) const { return coverage[y * width + x]; }
};

/// A typeface at every size. Its measures are shares of the font size.
class Font {
public:
    /// A file that is no font, or whose measures are damaged, is an Error that names it.
    explicit Font(const std::string& file);
    ~Font();

    [[nodiscard]] float advance(char32_t character) const;
    [[nodiscard]] float lineHeight() const;
    /// The size is in pixels.
    [[nodiscard]] Mask render(std::u32string_view line, float size);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

/// Opens each font file once.
class FontCache {
public:
    /// A font that is missing or malformed is an Error that names it.
    [[nodiscard]] std::shared_ptr<Font> load(std::string_view path);
    void clear() { _fonts.clear(); }
    /// The time spent opening font files so far.
    [[nodiscard]] Duration openingTime() const { return _opening; }

private:
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    Duration _opening{};
};

[[nodiscard]] FontCache& fonts();

} // namespace engine
