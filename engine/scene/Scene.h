#pragma once

#include "engine/scene/Handler.h"
#include "engine/scene/Node.h"

namespace engine {

enum class NodeEvent { Enter, EnterTransitionFinished, ExitTransitionStarted, Exit, Cleanup };

/// The root of what the director shows, as large as the screen.
class Scene : public Node {
public:
    Scene();

    /// Replaces the earlier handler.
    void onNodeEvent(std::function<void(NodeEvent)> handler);

private:
    friend class Director;

    Handler<void(NodeEvent)> _onNodeEvent;
};

} // namespace engine
