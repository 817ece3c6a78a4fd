#pragma once

#include "engine/scene/Listeners.h"

namespace engine {

/// Takes the host's touches, in design points, and its keys to the listeners of the running scene.
class Input {
public:
    void touchBegan(int id, Vec2 position);
    void touchMoved(int id, Vec2 position);
    void touchEnded(int id, Vec2 position);
    void touchCancelled(int id);
    void keyReleased(Key key);
};

[[nodiscard]] Input& input();

} // namespace engine
