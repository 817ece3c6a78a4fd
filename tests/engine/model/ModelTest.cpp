/*
 * Draws models and trails in a small scene and judges them by the pixels that come back. Any pixel
 * that is not black counts as covered, so a test must keep other nodes away from the points it
 * probes. Tests move nodes or let frames pass, then look at points worked out by hand or compare
 * whole pictures. Damaged model files are judged by the error they raise instead.
 */
#include "engine/model/Model.h"

#include "engine/io/Files.h"
#include "engine/model/Trail.h"
#include "engine/ui/Widget.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

constexpr auto figurePath = "Sprite3DTest/orc.c3b";

class Models : public SceneTest {
protected:
    Models() { frame(); }

    /// A ball of about 75 points' radius, in that colour alone.
    std::shared_ptr<Model> addBall(glm::vec3 point, Color color) {
        const auto ball = scene->add(make<Model>("Sprite3DTest/sphere.c3b"));
        ball->setScale(10);
        ball->setColor(color);
        ball->setPosition3D(point);
        return ball;
    }

    bool isDrawnAt(Vec2 point) { return pixel(point) != black; }
};

// The eye is 624 points in front of depth zero, so at -624 sizes and distances from the screen
// centre are halved. With that centre at (640, 360), x goes from 240 to 440 and the radius from 75
// to 37.5, which puts the upper rim near 397, between the last two points probed.
TEST_F(Models, MatchThePlaneAtDepthZeroAndRecedeTowardsTheCentre) {
    const auto ball = addBall({240, 360, 0}, white);
    EXPECT_TRUE(isDrawnAt({240, 430}));
    EXPECT_FALSE(isDrawnAt({240, 445}));

    // Twice as far from the eye.
    ball->setPosition3D({240, 360, -624});
    EXPECT_FALSE(isDrawnAt({240, 360}));
    EXPECT_TRUE(isDrawnAt({440, 393}));
    EXPECT_FALSE(isDrawnAt({440, 403}));
}

TEST_F(Models, HideEachOtherByDepthAndFlatNodesByOrder) {
    const Vec2 middle = screenCenter();
    const auto first = addBall({middle, 0}, red);
    addBall({middle, -200}, green);
    EXPECT_EQ(pixel(middle).g, 0);
    EXPECT_GT(pixel(middle).r, 200) << "the outline must not cover the ball";
    first->setPosition3D({middle, -400});
    EXPECT_EQ(pixel(middle).r, 0);

    // The panel is centred on the probed pixel. Its order alone decides whether it covers the
    // balls, whatever their depth.
    const auto panel = place(make<Panel>(Vec2(), blue), {middle - 10.0f, {20, 20}});
    EXPECT_EQ(pixel(middle), blue);
    panel->setZ(-1);
    EXPECT_EQ(pixel(middle).b, 0);
}

TEST_F(Models, RepeatTheirAnimationOrStandStillWithoutOne) {
    addBall({200, 200, 0}, white)->playLooped();
    const auto figure = scene->add(make<Model>(figurePath));
    figure->setPosition(screenCenter());
    figure->setScale(10);
    figure->playLooped();
    // A sum of these steps is exact, and both pictures fall between the same two keys.
    constexpr auto step = 15625us;
    frame(step);
    const auto earlier = draw().pixels;
    frame(step);
    EXPECT_FALSE(draw().pixels == earlier);
    // The earlier picture was taken one step in. Two steps have passed by now, and 127 more make
    // 129, which is one step past a whole 2s.
    play(2s - step, step);
    EXPECT_TRUE(draw().pixels == earlier);
}

TEST_F(Models, NameTheFileThatIsDamaged) {
    const std::string whole = files().read(figurePath);
    // Overwrites as many bytes as the new text has, so the file keeps its length and whatever
    // follows stays in place. A longer text eats into what comes after the match: the added 9
    // replaces the first digit of the count.
    const auto with = [&](std::string_view from, std::string_view to) {
        return std::string(whole).replace(whole.find(from), to.size(), to);
    };
    const std::pair<std::string, std::string_view> cases[] = {
        {"", ""},
        {whole.substr(0, whole.size() / 2), ""},
        {with("POSITION", "POSITIVE"), "a mesh has no POSITION"},
        {with(R"("count":)", R"("count":9)"), "accessor 0 does not fit"},
        {with(R"("count":)", R"("count":   )"), "index"},
        {with(R"("children":[2)", R"("children":[0)"), "its nodes form no tree"},
        {with("IHDR", "XXXX"), ""},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto path = writeFile("damaged.c3b", bytes);
        EXPECT_ERROR(make<Model>(path), fmt::format("damaged.c3b: {}", reason));
    }
    EXPECT_ERROR(make<Model>("absent.c3b"), "absent.c3b");
}

TEST_F(Models, ATrailSpreadsAlongItsAxisAndFadesAway) {
    const auto trail = scene->add(make<Trail>(Trail::Style{600ms, 20, 40, "HelloWorld.png"}));
    const auto visit = [&](Vec2 point) {
        trail->setPosition(point);
        frame();
    };
    visit({100, 100});
    visit({110, 100});
    // A move of 10 points is shorter than the 20 in the style, so it leaves nothing to draw. The
    // next one is long enough, and the width of 40 reaches 20 points to either side of the path.
    EXPECT_FALSE(isDrawnAt({105, 100}));
    visit({300, 100});
    EXPECT_TRUE(isDrawnAt({200, 115}));
    EXPECT_FALSE(isDrawnAt({200, 125}));

    trail->setSweepAxis({1, 0, 0});
    visit({500, 200});
    visit({500, 400});
    EXPECT_TRUE(isDrawnAt({485, 300}));
    play(300ms);
    // Half of the 600ms is over, so white has faded to about half of 255.
    EXPECT_NEAR(pixel({500, 300}).r, 125, 10);
    play(300ms);
    EXPECT_FALSE(isDrawnAt({500, 300}));
}

} // namespace
} // namespace engine
