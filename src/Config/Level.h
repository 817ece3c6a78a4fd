#pragma once

#include "engine/runtime/DataValue.h"
#include "src/Prelude.h"

namespace brenvale {

/// The share of correct arrivals that wins a game. It keeps the sheet's four decimals as a whole number, so that
/// 27 of 30 reaches 0.9 exactly.
class PassShare {
public:
    explicit PassShare(double share);

    [[nodiscard]] bool isReachedBy(int correct, int total) const {
        return total > 0 && correct * whole >= total * _parts;
    }
    /// Rounded down.
    [[nodiscard]] int percent() const { return static_cast<int>(_parts * 100 / whole); }

private:
    static constexpr long long whole = 10'000;

    long long _parts;
};

struct LevelRow {
    /// The least and the greatest time between two departures, in milliseconds.
    struct Gap {
        int least;
        int most;
    };

    int id;
    int grade;
    std::chrono::seconds gameTime;
    Gap createTime;
    PassShare accuracy;
    std::string mapName;
    int desc;
    int score;

    [[nodiscard]] static LevelRow from(const DataValue& cells);
};

} // namespace brenvale
