/*
 * Swaps scenes, times the fade between them and draws the result. A change first brings the scenes
 * and the fade into their new state while node events queue up, and delivers the queue last, so
 * that a handler may replace the scene again. Scenes that have left stay in a list until the step
 * is over, because their own code may still be running.
 */
#include "engine/scene/Director.h"

#include "engine/gfx/Renderer.h"

#include <cmath>
#include <utility>

namespace engine {

Director::Director(Vec2 frameSize) : _frameSize(frameSize), _visibleSize(frameSize) {}

// For example, a frame of 1920 by 1080 and a width of 960 give a height of 540.
void Director::fitToWidth(float designWidth) {
    _visibleSize = {designWidth, designWidth * _frameSize.y / _frameSize.x};
}

void Director::setDisplayStats(bool shown) {
    _stats = shown ? std::optional(FrameStats()) : std::nullopt;
}

void Director::replaceScene(std::shared_ptr<Scene> scene, Duration fade) {
    if (!scene)
        fail("there is no scene to show");
    _fade.reset();
    dismissOutgoing();

    _outgoing = std::exchange(_scene, std::move(scene));
    if (_outgoing) {
        _outgoing->dropTouches();
        _reports.push_back({_outgoing, NodeEvent::ExitTransitionStarted});
    }
    const bool fades = fade > Duration::zero();
    // A scene that replaces itself must leave before it enters again, so the first half of its
    // fade shows only the backdrop.
    if (!fades || _outgoing == _scene)
        dismissOutgoing();

    _scene->enter();
    _reports.push_back({_scene, NodeEvent::Enter});
    // Started by an action, the fade has what that action left of the frame.
    if (fades)
        _fade = Fade{fade, _runner.restOfFrame() - _actionsStep};
    else
        finishChange();
    deliverReports();
}

void Director::dropScenes() {
    _fade.reset();
    dismissOutgoing();
    _outgoing = std::exchange(_scene, nullptr);
    dismissOutgoing();
    _reports.clear();
    releaseDismissed();
}

void Director::releaseDismissed() {
    // The member is empty before the scenes end, so code in their destructors finds it in order.
    std::exchange(_dismissed, {}).clear();
}

void Director::stepFade(Duration elapsed) {
    if (!_fade || (_fade->passed += elapsed) < _fade->length)
        return;
    // What the frame has left beyond the fade's end goes to the actions that the end starts.
    _runner.setRestOfFrame(_fade->passed - _fade->length);
    finishChange();
    deliverReports();
    _runner.setRestOfFrame({});
}

void Director::dismissOutgoing() {
    const auto scene = std::exchange(_outgoing, nullptr);
    if (!scene)
        return;
    scene->leave();
    scene->stopActionsOfTree();
    _dismissed.push_back(scene);
    _reports.push_back({scene, NodeEvent::Exit});
    _reports.push_back({scene, NodeEvent::Cleanup});
}

void Director::finishChange() {
    _fade.reset();
    dismissOutgoing();
    _reports.push_back({_scene, NodeEvent::EnterTransitionFinished});
}

void Director::deliverReports() {
    while (!_reports.empty()) {
        const auto [scene, event] = std::move(_reports.front());
        _reports.pop_front();
        if (event != NodeEvent::EnterTransitionFinished || scene == _scene)
            scene->_onNodeEvent(event);
    }
}

void Director::step(Duration elapsed) {
    // A fade begun by an action starts below zero, since stepFade adds the whole frame afterwards:
    // if 6 of 16 ms are left, it starts at -10 and stands at 6 after this step.
    _actionsStep = elapsed;
    _runner.step(elapsed);
    _actionsStep = {};
    stepFade(elapsed);
    releaseDismissed();
}

void Director::draw(Renderer& renderer) {
    renderer.begin(_visibleSize, _backdrop);
    const float progress = _fade ? std::chrono::duration<float>(_fade->passed) / _fade->length : 1.0f;
    _drawList.draw(progress < 0.5f ? _outgoing : _scene, renderer);
    if (_fade) {
        Color veil = _backdrop;
        // Opaque at half-way, which hides the switch of scenes; at a quarter the alpha is 127.
        veil.a = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
        renderer.fill({{}, _visibleSize}, {}, veil);
    }
    if (_stats)
        guarded([&] { _stats->draw(renderer); });
    renderer.end();
}

ActionRunner& actionRunner() {
    return director()._runner;
}

} // namespace engine
