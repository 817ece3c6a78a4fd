#include "engine/gfx/GrownMask.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr int full = 255;
constexpr int nowhere = -1;
/// Up to this radius in pixels, every edge pixel lends to each pixel around it, which is exact.
constexpr float exactReach = 12;
/// Beyond it, edge pixels are sought by their coverage in bands this wide, which is as far as a grown pixel may fall
/// short.
constexpr int bandWidth = 16;

struct Band {
    int least;
    int most;

    [[nodiscard]] bool holds(int coverage) const { return coverage >= least && coverage <= most; }
};

/// For each pixel, the row of the nearest pixel of the band in its column, or nowhere. It goes along the rows, which
/// lie together in memory.
std::vector<int> nearestInColumns(const Mask& mask, Band band) {
    const auto width = static_cast<std::size_t>(mask.width);
    std::vector<int> rows(mask.coverage.size(), nowhere);
    for (int y = 0; y < mask.height; ++y)
        for (std::size_t x = 0, at = y * width; x < width; ++x, ++at)
            if (band.holds(mask.coverage[at]))
                rows[at] = y;
            else if (y > 0)
                rows[at] = rows[at - width];
    for (int y = mask.height - 2; y >= 0; --y)
        for (std::size_t x = 0, at = y * width; x < width; ++x, ++at)
            if (const int below = rows[at + width];
                below != nowhere && (rows[at] == nowhere || below - y < y - rows[at]))
                rows[at] = below;
    return rows;
}

/// The lower envelope of the parabolas that the nearest pixels of each column cast along one row: the nearest pixel of
/// the whole band for every pixel of the row, in time that grows with the row's length.
class RowEnvelope {
public:
    explicit RowEnvelope(int width) : _columns(width), _starts(width) {}

    void build(const int* rows, int y) {
        _rows = rows;
        _y = y;
        _count = 0;
        for (int x = 0; x < static_cast<int>(_columns.size()); ++x) {
            if (rows[x] == nowhere)
                continue;
            double start = -std::numeric_limits<double>::infinity();
            while (_count > 0) {
                start = crossing(_columns[_count - 1], x);
                if (start > _starts[_count - 1])
                    break;
                --_count;
            }
            _columns[_count] = x;
            _starts[_count] = _count == 0 ? -std::numeric_limits<double>::infinity() : start;
            ++_count;
        }
        _at = 0;
    }

    [[nodiscard]] bool isEmpty() const { return _count == 0; }

    /// Asked in order along the row.
    [[nodiscard]] glm::ivec2 nearest(int x) {
        while (_at + 1 < _count && _starts[_at + 1] <= x)
            ++_at;
        return {_columns[_at], _rows[_columns[_at]]};
    }

private:
    static std::int64_t square(std::int64_t value) { return value * value; }
    [[nodiscard]] std::int64_t height(int column) const { return square(_y - _rows[column]); }

    /// Where the parabola of the right column comes to lie below that of the left one.
    [[nodiscard]] double crossing(int left, int right) const {
        return static_cast<double>(height(right) + square(right) - height(left) - square(left)) /
               (2.0 * (right - left));
    }

    std::vector<int> _columns;
    std::vector<double> _starts;
    const int* _rows = nullptr;
    int _y = 0;
    int _count = 0;
    int _at = 0;
};

struct Lending {
    float radius;

    /// What a pixel of that coverage adds to one at that squared distance. Nothing, once it is at most 0.
    [[nodiscard]] int operator()(int coverage, std::int64_t squared) const {
        return coverage + static_cast<int>((radius - std::sqrt(static_cast<double>(squared))) * full);
    }

    /// From where even a whole pixel lends nothing.
    [[nodiscard]] double farthest() const { return (radius + 1.0) * (radius + 1.0); }
};

std::int64_t squared(glm::ivec2 from, glm::ivec2 to) {
    const glm::i64vec2 offset = to - from;
    return offset.x * offset.x + offset.y * offset.y;
}

bool isEdge(int coverage) {
    return coverage != 0 && coverage != full;
}

void raise(std::uint8_t& target, int value) {
    target = static_cast<std::uint8_t>(std::clamp(value, static_cast<int>(target), full));
}

/// Each pixel takes what the nearest pixel of the band lends it, which is the most that any of them does but for the
/// difference of their coverage. The edge pixels beside that one are asked too, since the best often lies there.
void lendFromNearest(const Mask& mask, Band band, Lending lend, Mask& result) {
    if (std::ranges::none_of(mask.coverage, [&](int coverage) { return band.holds(coverage); }))
        return;
    const auto rows = nearestInColumns(mask, band);
    RowEnvelope envelope(mask.width);
    for (int y = 0; y < mask.height; ++y) {
        envelope.build(&rows[static_cast<std::size_t>(y) * mask.width], y);
        if (envelope.isEmpty())
            continue;
        for (int x = 0; x < mask.width; ++x) {
            std::uint8_t& target = result.at(x, y);
            const glm::ivec2 here(x, y), site = envelope.nearest(x);
            const auto distance = squared(site, here);
            if (target == full || distance >= lend.farthest() || lend(band.most, distance) <= target)
                continue;
            int best = lend(mask.at(site.x, site.y), distance);
            if (band.most != full)
                for (int near = std::max(0, site.y - 1); near <= std::min(mask.height - 1, site.y + 1); ++near)
                    for (int across = std::max(0, site.x - 1); across <= std::min(mask.width - 1, site.x + 1); ++across)
                        if (const int coverage = mask.at(across, near); isEdge(coverage))
                            best = std::max(best, lend(coverage, squared({across, near}, here)));
            raise(target, best);
        }
    }
}

/// Each edge pixel lends to every pixel within reach.
void lendFromEveryEdge(const Mask& mask, Lending lend, Mask& result) {
    const int reach = static_cast<int>(std::ceil(lend.radius));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const int coverage = mask.at(x, y);
            if (!isEdge(coverage))
                continue;
            for (int near = std::max(0, y - reach); near <= std::min(mask.height - 1, y + reach); ++near)
                for (int across = std::max(0, x - reach); across <= std::min(mask.width - 1, x + reach); ++across)
                    raise(result.at(across, near), lend(coverage, squared({x, y}, {across, near})));
        }
}

} // namespace

Mask grown(const Mask& mask, float radius) {
    if (!(radius > 0) || mask.coverage.empty())
        return mask;

    // A pixel lends one at distance d its own coverage plus (radius - d) × 255. Of the whole pixels the nearest lends
    // most, and the edge pixels lie in a thin band beside them.
    // Beyond the mask's diagonal, every radius covers it alike.
    const Lending lend{
        std::min(radius, std::hypot(static_cast<float>(mask.width), static_cast<float>(mask.height)) + 1)};
    Mask result = mask;
    lendFromNearest(mask, {full, full}, lend, result);
    if (radius <= exactReach)
        lendFromEveryEdge(mask, lend, result);
    else
        for (int most = full - 1; most > 0; most -= bandWidth)
            lendFromNearest(mask, {std::max(1, most - bandWidth + 1), most}, lend, result);
    return result;
}

} // namespace engine
