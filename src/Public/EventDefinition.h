/*
 * Names the events that pass between parts of the game, and ties each name to the type of value it
 * carries. An empty argument list means that nothing travels with the event, so a receiver must
 * look up the present state for itself. The one event with a payload tells whether the main scene
 * is uncovered.
 */
#pragma once

#include "engine/scene/Events.h"
#include "src/Prelude.h"

#include <optional>
#include <string>

namespace brenvale {

inline constexpr bool EVENT_YES = true;
inline constexpr bool EVENT_NO = false;

// A default-constructed value stands for the uncovered scene, with no name.
struct MainSceneVisible {
    /// True while no full-screen layout is open.
    bool is = true;
    /// The lowest open one.
    std::optional<std::string> name;
};

inline constexpr EventName<> EVENT_NOTIFY_DAILY_UPDATEINFO{"EVENT_NOTIFY_DAILY_UPDATEINFO"};
inline constexpr EventName<MainSceneVisible> EVENT_MAIN_SCENE_VISIBLE{"EVENT_MAIN_SCENE_VISIBLE"};
inline constexpr EventName<> EVENT_RESULT_SHOW{"EVENT_RESULT_SHOW"};
inline constexpr EventName<> EVENT_REVIVE_PLAYER{"EVENT_REVIVE_PLAYER"};
/// Stamina, revives or star diamonds may have changed.
inline constexpr EventName<> EVENT_REFERSH_POWER_BLOOD_DIA{"EVENT_REFERSH_POWER_BLOOD_DIA"};
inline constexpr EventName<> EVENT_ENTERGAME{"EVENT_ENTERGAME"};
inline constexpr EventName<> EVENT_REFERSH_MAINSCROLL_LEVELLIST{"EVENT_REFERSH_MAINSCROLL_LEVELLIST"};
inline constexpr EventName<> EVENT_SELECT_SKIN_SUCC{"EVENT_SELECT_SKIN_SUCC"};
inline constexpr EventName<> EVENT_GET_RECOVERYDATA_SUCC{"EVENT_GET_RECOVERYDATA_SUCC"};

} // namespace brenvale
