#include "engine/scene/Director.h"

#include "engine/gfx/Renderer.h"

#include <cmath>
#include <utility>

namespace engine {

Director::Director(Vec2 frameSize) : _frameSize(frameSize), _visibleSize(frameSize) {}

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
    if (!fades || _outgoing == _scene)
        dismissOutgoing();

    _scene->enter();
    _reports.push_back({_scene, NodeEvent::Enter});
    if (fades)
        startFade(fade);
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
    std::exchange(_dismissed, {}).clear();
}

void Director::startFade(Duration time) {
    _fadeProgress = 0;
    _fade =
        _runner.runAlone(sequence(tween(time, {}, [this](float progress) { _fadeProgress = progress; }), call([this] {
                                      finishChange();
                                      deliverReports();
                                  })));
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
    _runner.step(elapsed);
    releaseDismissed();
}

void Director::draw(Renderer& renderer) {
    renderer.begin(_visibleSize, _backdrop);
    _drawList.draw(_fade && _fadeProgress < 0.5f ? _outgoing : _scene, renderer);
    if (_fade) {
        Color veil = _backdrop;
        veil.a = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * _fadeProgress - 1)));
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
