#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Runs and draws one scene at a time, and fades from one to the next.
class Director {
public:
    explicit Director(Vec2 frameSize);

    [[nodiscard]] Vec2 frameSize() const;
    /// Shows that many points across the frame's width; the visible height follows the frame's shape.
    void fitToWidth(float designWidth);
    [[nodiscard]] Vec2 visibleSize() const;
    /// What shows where nothing is drawn, and what a fade passes through.
    void setBackdrop(Color color);
    /// Shows the frame rate and the draw calls in a corner.
    void setDisplayStats(bool shown);

    /// The scene enters at once and is the running one from then on. The old one shows for the first half of the
    /// fade, without input, and its actions go on until the fade ends. A fade that is cut short by another never
    /// reports its end. A scene stays alive until the action or input callback that replaced it has returned.
    void replaceScene(std::shared_ptr<Scene> scene, Duration fade = Duration::zero());
    /// Null before the first scene.
    [[nodiscard]] std::shared_ptr<Scene> runningScene() const;

    /// Stops actions, animations and the scheduler. Input and background completions go on.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const;

    /// Asks the host to end the application.
    void end();
    [[nodiscard]] bool hasEnded() const;

    void step(Duration elapsed);
    void draw(Renderer& renderer);
};

[[nodiscard]] Director& director();

[[nodiscard]] inline Vec2 visibleSize() {
    return director().visibleSize();
}

[[nodiscard]] inline Vec2 screenCenter() {
    return visibleSize() / 2.0f;
}

} // namespace engine
