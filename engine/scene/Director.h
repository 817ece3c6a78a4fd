#pragma once

#include "engine/scene/ActionRunner.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/FrameStats.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace engine {

/// Runs and draws one scene at a time, and fades from one to the next.
class Director {
public:
    explicit Director(Vec2 frameSize);

    [[nodiscard]] Vec2 frameSize() const { return _frameSize; }
    /// Shows that many points across the frame's width; the visible height follows the frame's shape.
    void fitToWidth(float designWidth);
    [[nodiscard]] Vec2 visibleSize() const { return _visibleSize; }
    /// What shows where nothing is drawn, and what a fade passes through.
    void setBackdrop(Color color) { _backdrop = color; }
    /// Shows the frame rate and the draw calls in a corner.
    void setDisplayStats(bool shown);

    /// The scene enters at once and is the running one from then on. The old one shows for the first half of the
    /// fade, without input, and its actions go on until the fade ends. A fade that is cut short by another never
    /// reports its end. A scene stays alive until the action or input callback that replaced it has returned.
    void replaceScene(std::shared_ptr<Scene> scene, Duration fade = Duration::zero());
    /// Null before the first scene.
    [[nodiscard]] std::shared_ptr<Scene> runningScene() const { return _scene; }
    [[nodiscard]] bool isFading() const { return _fade.has_value(); }
    /// Lets go of every scene without a node event, for the end of the application.
    void dropScenes();
    /// Lets go of the scenes that were replaced, once no callback of theirs is under way.
    void releaseDismissed();

    /// Stops actions, animations and the scheduler. Input, background completions and the fade of a scene change go on,
    /// since the fade is the director's own: a pause never holds a change half-way.
    void pause() { _runner.setPaused(true); }
    void resume() { _runner.setPaused(false); }
    [[nodiscard]] bool isPaused() const { return _runner.isPaused(); }

    /// Asks the host to end the application.
    void end() { _ended = true; }
    [[nodiscard]] bool hasEnded() const { return _ended; }

    void step(Duration elapsed);
    void draw(Renderer& renderer);

private:
    friend ActionRunner& actionRunner();

    struct Report {
        std::shared_ptr<Scene> scene;
        NodeEvent event;
    };

    struct Fade {
        Duration length;
        Duration passed{};
    };

    void stepFade(Duration elapsed);
    void dismissOutgoing();
    void finishChange();
    void deliverReports();

    Vec2 _frameSize;
    Vec2 _visibleSize;
    Color _backdrop = black;
    std::optional<FrameStats> _stats;
    bool _ended = false;
    ActionRunner _runner;
    DrawList _drawList;

    std::shared_ptr<Scene> _scene;
    std::shared_ptr<Scene> _outgoing;
    /// Kept until the frame's step ends, since their code may be what replaced them.
    std::vector<std::shared_ptr<Scene>> _dismissed;
    /// Node events wait here until a change is complete, since their handlers may start the next one.
    std::deque<Report> _reports;
    std::optional<Fade> _fade;
    /// The frame's time while the actions take it, for a fade that one of them starts.
    Duration _actionsStep{};
};

[[nodiscard]] Director& director();

[[nodiscard]] inline Vec2 visibleSize() {
    return director().visibleSize();
}

[[nodiscard]] inline Vec2 screenCenter() {
    return visibleSize() / 2.0f;
}

} // namespace engine
