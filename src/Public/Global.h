#pragma once

#include "engine/core/Geometry.h"
#include "src/Prelude.h"

namespace brenvale {

/// The kinds of a scene's resources: single images, sprite atlases, and skeletons by their base path.
enum class RESOURCES_TYPE { LOCAL = 0, PLIST = 1, SPINE = 2 };

inline constexpr int BUTTON_SOUND = 20001;

inline constexpr std::string_view HTTP_RESPONSE_SUCC = "SUCC";
inline constexpr std::string_view HTTP_RESPONSE_FAIL = "FAIL";

/// A message box's answer: its first, second or third button, or any other way of closing it.
enum class PopupResult {
    POPUP_SELECT_EVENT_TYPE_YES = 1,
    POPUP_SELECT_EVENT_TYPE_NO = 2,
    POPUP_SELECT_EVENT_TYPE_OTHER = 3,
    POPUP_SELECT_EVENT_TYPE_CLOSE = 4,
};
using enum PopupResult;

namespace COLOR {
inline constexpr Color TIP{255, 153, 0};
}

// Reserved: nothing reads these.
inline constexpr int VIEW_RAD = 0;
inline constexpr double MAX_SCALE = 1.5;
inline constexpr double INIT_DIS = 5;
inline constexpr double MIN_DIS = 2.5;
inline constexpr double MAX_DIS = 7.5;
inline constexpr double DIS_ADD = 0.1;
inline constexpr int ADD_SPEED = 1;
inline constexpr int SPEED_ADD = 20;
inline constexpr int SPACE_DIS = 16;
inline constexpr int BGHEIGHT = 2160;
inline constexpr int BGWIDTH = 9600;
inline constexpr Duration ACTION_DELAY_TIME = 150ms;
inline constexpr Duration TOUCH_TIME = 20ms;
inline constexpr Duration LONG_TOUCH_TIME = 100ms;
inline constexpr Duration MOVE_TOUCH_TIME = 40ms;
inline constexpr int MOVE_TOUCH_DIS = 32;
inline constexpr int DEFAULT_ID_PLANE_SKIN = 5010;
inline constexpr int DEFAULT_ID_ROAD_SKIN = 5015;

} // namespace brenvale
