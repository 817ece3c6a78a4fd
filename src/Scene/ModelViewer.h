#pragma once

#include "src/Scene/SceneBase.h"

namespace brenvale {

/// What two developer scenes share: an animated model that a drag turns, and a label that leads to the grade list.
class ModelViewer : public SceneBase {
public:
    void openCallback(const Arguments&) override {}
    void closeCallback() override {}

protected:
    /// Returns the layer that takes the drags, which lies under the label and the model.
    std::shared_ptr<Node> initViewer(Vec2 modelPosition);
};

/// The model alone.
class SceneTest2 : public ModelViewer {
    void ctorCallback() override { initViewer(size() / 2.0f); }
};

} // namespace brenvale
