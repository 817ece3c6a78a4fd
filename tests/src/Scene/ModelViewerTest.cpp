#include "engine/model/Model.h"
#include "tests/support/GameTest.h"

namespace brenvale {
namespace {

using Viewer = GameTest;

TEST_F(Viewer, DragsTurnTheModelAndTheLabelLeadsBack) {
    startGame();
    for (const auto& [name, place] : {std::pair("SceneTest", Vec2(300, 360)), {"SceneTest2", screenCenter()}}) {
        SCOPED_TRACE(name);
        openScene(name);
        const std::weak_ptr model = node<Model>("sprite3d");
        EXPECT_EQ(model.lock()->position(), place);

        // The first drag starts on a label of the lattice.
        drag({100, 25}, {190, 25});
        EXPECT_NEAR(model.lock()->rotation3D().y, 360, 0.01);
        drag({700, 600}, {700, 300});
        drag({700, 600}, {670, 600});
        EXPECT_NEAR(model.lock()->rotation3D().y, 330, 0.01);

        tapText("返回界面");
        ASSERT_TRUE(waitForScene("SceneMain"));
        EXPECT_TRUE(model.expired());
    }
}

TEST_F(Viewer, ALabelOfTheLatticePrintsTheCellUnderTheFinger) {
    startGame();
    openScene("SceneTest");
    const std::pair<Vec2, std::string> cases[] = {
        {{100, 25}, "1\t1"},
        {{750, 250}, "3\t12"},
        // Corners of that label: two on a border, where the higher number wins, and one beyond it.
        {{775, 262.5f}, "3\t13"},
        {{725, 262.5f}, "3\t12"},
        {{724, 262.5f}, "2\t12"},
    };
    for (const auto& [point, cell] : cases) {
        console.clear();
        tap(point);
        EXPECT_THAT(console, testing::Contains(cell));
    }
    console.clear();
    tapText("(7,15)");
    tap(Vec2(100, 600));
    EXPECT_THAT(console, testing::ElementsAre("7\t15"));
}

} // namespace
} // namespace brenvale
