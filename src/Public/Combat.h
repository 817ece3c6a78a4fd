#pragma once

#include "src/Prelude.h"

#include <optional>

namespace brenvale {

/// The outcome of a special fight.
struct FightOverPOD {
    std::optional<int> exp;
    std::optional<int> money;
    /// Inner energy.
    std::optional<int> zhenqi;
    std::optional<int> prestige;

    /// The ranks in the arena and the class arena, and the scores of the guild battle and the tournament.
    std::optional<int> pvprank;
    std::optional<int> jobPvpRank;
    std::optional<int> society_score;
    std::optional<int> ladderScore;

    /// The kind of fight.
    std::optional<int> type;
};

/// What the fight-result pop-ups ask of a fight module.
struct Combat {
    explicit Combat(int societyWar) : CB_TYPE_SOCIETY_WAR(societyWar) {}
    virtual ~Combat() = default;

    /// Returns to the screen that was shown before the fight.
    virtual void specialFightBackPreUI(bool won) = 0;

    const int CB_TYPE_SOCIETY_WAR;
};

/// For a build with fights to publish; this one does not.
inline constexpr Global<Combat> combat{"Combat"};

} // namespace brenvale
