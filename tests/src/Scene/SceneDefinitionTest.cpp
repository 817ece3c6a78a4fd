/*
 * Opens nine scenes one after another, draws each, and checks that the scene it replaced is freed.
 */
#include "engine/gfx/Image.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using Registry = GameTest;

TEST_F(Registry, EverySceneOpensDrawsAndIsGoneOnceItIsLeft) {
    startGame();
    for (const auto name : {"SceneMain", "SceneLogin", "SceneTest", "SceneTest1", "SceneTest2", "SceneTest3",
                            "SceneTest4", "SceneTest5", "SceneBattle"}) {
        SCOPED_TRACE(name);
        // Held weakly, because a shared pointer would itself keep the old scene alive.
        const std::weak_ptr left = scene();
        openScene(name);
        play(200ms);
        draw();
        EXPECT_EQ(sceneManager->getRunningSceneName(), name);
        EXPECT_TRUE(left.expired());
    }
}

} // namespace
} // namespace brenvale
