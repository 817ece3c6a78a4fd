#pragma once

#include "engine/audio/Audio.h"
#include "src/Scene/SceneBase.h"

namespace brenvale {

/// A developer's scene: a sound loops at the centre, and grows fainter as the player is dragged away from it. The
/// sound minds no switch, and plays on when the scene is left.
class SceneTest4 : public SceneBase {
public:
    void openCallback(const Arguments&) override {}
    void closeCallback() override {}

private:
    void ctorCallback() override;
    void setVolume(float dis) const;

    AudioId handler = AudioId::None;
};

} // namespace brenvale
