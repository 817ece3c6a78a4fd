/*
 * Sizes a scene once, at construction, and stores its event handler, which an empty function
 * clears.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setSize(visibleSize());
}

void Scene::onNodeEvent(std::function<void(NodeEvent)> handler) {
    _onNodeEvent.set(std::move(handler));
}

} // namespace engine
