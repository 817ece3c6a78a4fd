/*
 * Shoots the football with swipes and compares its place, size and spin at set times. A shot is a
 * flight away from the resting place followed by an ellipse that leads back to it, about three
 * seconds in all. The scene prints a line when it shoots, and the tests count those lines to learn
 * which touches were taken as shots. A last test gives the scene a model file that can't be read.
 */
#include "engine/model/Model.h"
#include "tests/support/BinaryGltf.h"
#include "tests/support/GameTest.h"

#include <glm/geometric.hpp>

namespace brenvale {
namespace {

class Football : public GameTest {
protected:
    static constexpr Vec2 belowTheLine{600, 100};
    static constexpr glm::vec3 restingPlace{640, 150, -150};

    Football() {
        startGame();
        openScene("SceneTest1");
    }

    [[nodiscard]] static glm::vec3 ball() { return node<Model>("ball")->position3D(); }
    [[nodiscard]] int shots() const { return timesPrinted("xxxxxxstartShootingxxxxxx"); }
};

TEST_F(Football, ASwipeSendsTheBallAlongItsFlightAndThenAroundTheEllipse) {
    // Swipes to the right and then to the left, where x must mirror around 640. The ball is back
    // at rest in between, after 500 + 1100 + 1400 ms.
    for (const float side : {1.0f, -1.0f}) {
        EXPECT_EQ(ball(), restingPlace);
        drag({640, 100}, {640 + 320 * side, 400});
        EXPECT_THAT(console.back(), testing::EndsWith(side > 0 ? "\ttrue" : "\tfalse"));
        play(500ms);
        EXPECT_LT(glm::distance(ball(), {640 + 127.5f * side, 632.5f, -213.3f}), 0.1f);
        EXPECT_NEAR(node("ball")->scale().x, 2.66, 0.01);

        // The sixteenth point of the ellipse is its widest.
        play(1100ms);
        // The radius is taken from the ball's own height. At y = 450 it is 300, so the sideways
        // radius is 450, x is 1090 on the right, and z is -450; from y = 600 upwards z stays at
        // -600.
        const float radiusY = ball().y - 150;
        EXPECT_TRUE(printed(fmt::format("\t{:.0f}\t{:.0f}\t", radiusY + 150, radiusY)));
        EXPECT_NEAR(ball().x, 640 + (radiusY + 150) * side, 0.1);
        EXPECT_EQ(ball().z, -std::min(ball().y, 600.0f));
        EXPECT_EQ(node("ball")->scale().x, 4);
        play(1400ms);
    }
    EXPECT_EQ(ball(), restingPlace);
}

TEST_F(Football, OnlyATouchBelowTheLineShootsAndOnlyBetweenFlights) {
    drag({600, 150}, {600, 400});
    EXPECT_EQ(shots(), 0);
    tap(belowTheLine);
    play(1400ms);
    tap(belowTheLine);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(ball().x, 640);

    // The first shot's ellipse ends the second shot's flight.
    play(1100ms);
    tap(belowTheLine);
    // Just before the first shot's three seconds are over a touch is still ignored; one frame
    // later it shoots.
    play(490ms);
    tap(belowTheLine);
    EXPECT_EQ(shots(), 2);
    frame();
    tap(belowTheLine);
    EXPECT_EQ(shots(), 3);
}

TEST_F(Football, TheTwentyFifthMoveAboveTheLineShootsAndALateReleaseShootsAgain) {
    for (const auto& [held, shotsAdded] : {std::pair(1000ms, 1), {1500ms, 2}}) {
        // Shots are counted from the console, so clearing it starts the count at zero.
        console.clear();
        input().touchBegan(0, belowTheLine);
        input().touchMoved(0, {600, 150});
        // The move to y = 150 doesn't count yet. The loop starts at 151, so the 25th move, at 175,
        // shoots, and the five after it add nothing.
        for (int move = 1; move <= 30; ++move) {
            input().touchMoved(0, {600, 150 + move});
            EXPECT_EQ(shots(), move < 25 ? 0 : 1);
        }
        play(held);
        input().touchEnded(0, {600, 400});
        EXPECT_EQ(shots(), shotsAdded);
        play(3s);
    }
}

TEST_F(Football, ASecondFingerTakesOverTheSwipe) {
    input().touchBegan(0, belowTheLine);
    input().touchBegan(1, {900, 100});
    // Ends 100 to the left of where the second finger began but 200 to the right of the first. The
    // ball going left shows which start is used.
    input().touchEnded(1, {800, 300});
    play(100ms);
    EXPECT_LT(ball().x, 640);
    play(3s);
    input().touchEnded(0, {800, 300});
    EXPECT_EQ(shots(), 1);
}

TEST_F(Football, TheSpinCarriesOverToTheNextOpening) {
    const auto spin = [] { return node<Model>("ball")->rotation3D().y; };
    const float before = spin();
    play(5s);
    // The ball turns by 30 degrees a second, and reopening the scene must continue from there
    // instead of starting over.
    EXPECT_NEAR(spin(), before + 150, 0.1);
    openScene("SceneTest2");
    openScene("SceneTest1");
    EXPECT_GT(spin(), before + 150);
}

using FootballDownload = GameTest;

TEST_F(FootballDownload, AFigureNestedTooDeeplyIsAnErrorOfTheSceneAndTheGameGoesOn) {
    startGame();
    // 30,000 nested arrays inside a glTF header that is otherwise well formed, so the depth alone
    // is what the reader refuses.
    std::string json =
        R"({"asset": {"version": "2.0", "extras": )" + std::string(30'000, '[') + std::string(30'000, ']') + "}}";
    writeFile("res/Sprite3DTest/ReskinGirl.c3b", support::binaryGltf(json));
    sceneManager->open("SceneTest1");
    EXPECT_TRUE(waitUntil([&] { return printed("nested too deeply"); }));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("ReskinGirl.c3b"),
                                                                  testing::HasSubstr("nested too deeply"))));
    play(2s);
    EXPECT_THAT(shownTexts(), testing::Contains(testing::HasSubstr("nested too deeply")));
}

} // namespace
} // namespace brenvale
