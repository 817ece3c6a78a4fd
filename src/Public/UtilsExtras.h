#pragma once

#include "src/Prelude.h"

#include <functional>
#include <string>

namespace brenvale {

// What the toolbox can use and this game does not publish. An operation that needs one stops with an error that names
// it; a shader program without its settings is simply not built.

class VipService {
public:
    virtual ~VipService() = default;

    /// Whether the player's level can go no higher.
    [[nodiscard]] virtual bool isMax() const = 0;
};

inline constexpr Global<VipService> vipManager{"VipManager"};
/// Ends the game without the native side's own question.
inline constexpr Global<std::function<void()>> endGameWithOutSdkExitUI{"endGameWithOutSdkExitUI"};

inline constexpr Global<std::string> GL_VERT_RED_CHANGE_WHITE_SOURCE{"GL_VERT_RED_CHANGE_WHITE_SOURCE"};
inline constexpr Global<std::string> GL_FSH_RED_CHANGE_WHITE_SOURCE{"GL_FSH_RED_CHANGE_WHITE_SOURCE"};
inline constexpr Global<std::string> GL_RED_CHANGE_WHITE_SHADER_NAME{"GL_RED_CHANGE_WHITE_SHADER_NAME"};
inline constexpr Global<std::string> GL_VERT_WHITE_CHANGE_RED_SOURCE{"GL_VERT_WHITE_CHANGE_RED_SOURCE"};
inline constexpr Global<std::string> GL_FSH_WHITE_CHANGE_RED_SOURCE{"GL_FSH_WHITE_CHANGE_RED_SOURCE"};
inline constexpr Global<std::string> GL_WHITE_CHANGE_RED_SHADER_NAME{"GL_WHITE_CHANGE_RED_SHADER_NAME"};
inline constexpr Global<std::string> GL_VERT_GREY_SOURCE{"GL_VERT_GREY_SOURCE"};
inline constexpr Global<std::string> GL_FSH_GREY_SOURCE{"GL_FSH_GREY_SOURCE"};
inline constexpr Global<std::string> GL_GREY_SHADER_NAME{"GL_GREY_SHADER_NAME"};

} // namespace brenvale
