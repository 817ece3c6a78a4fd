#pragma once

#include "src/Scene/ModelViewer.h"

namespace brenvale {

/// The model viewer over a lattice of isometric cell labels. A click on a label prints the cell under the finger.
class SceneTest : public ModelViewer {
    void ctorCallback() override;
};

} // namespace brenvale
