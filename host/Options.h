#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace host {

inline constexpr const char* usage = R"(Usage: brenvale [options]

Tap the switches, and send each runner to the house of its colour.

  --size WxH      the frame size (default 1280x720)
  --data-dir DIR  where settings and downloads are kept (default: your data folder)
  --scene KEY     opens that scene after start-up, such as SceneLogin or SceneMain
  --help          shows this text
)";

struct Options {
    /// The frame size of the design, which the first window takes where the display holds it.
    static constexpr engine::Vec2 designSize{1280, 720};

    /// As the player chose it.
    std::optional<engine::Vec2> size;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    bool help = false;

    /// Whatever is wrong with them is an Error of one line.
    [[nodiscard]] static Options parse(std::span<const std::string> arguments);
};

} // namespace host
