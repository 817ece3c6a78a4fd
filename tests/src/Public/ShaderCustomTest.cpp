/*
 * Draws a single coloured texel through a shader program and compares the pixel on the screen with
 * shares worked out by hand. The fixture launches the game first, so that the programs exist and
 * there is a director to draw with. Each drawing replaces the running scene, so no sprite of an
 * earlier check lies under the next one.
 */
#include "src/Public/ShaderCustom.h"

#include "engine/scene/Sprite.h"
#include "src/Scene/SceneBattle/Map.h"
#include "tests/support/GameTest.h"

#include <glm/vec3.hpp>

namespace brenvale {
namespace {

struct Shaders : GameTest {
    Shaders() { launchGame(); }

    /// Draws one texel over black, and expects these shares of red, green and blue.
    void expectDrawn(const std::shared_ptr<Program>& program, Color texel, glm::vec3 expected) {
        ASSERT_TRUE(program);
        director().setBackdrop(black);
        director().replaceScene(make<Scene>());
        const auto sprite = make<Sprite>(SpriteFrame::whole(std::make_shared<Texture>(Image{1, 1, {texel}})));
        // Enlarged forty times, the one texel covers the pixel that is sampled below.
        sprite->setScale(40);
        sprite->setProgram(program);
        director().runningScene()->add(sprite);
        const Color drawn = pixel({5, 5});
        // The expected shares run from 0 to 1 and are scaled to 255 here. Each channel may be off
        // by 2, which leaves room for rounding: a share of 0.5 is 127.5, and 126 and 129 both
        // pass.
        EXPECT_THAT((std::array<float, 3>{1.0f * drawn.r, 1.0f * drawn.g, 1.0f * drawn.b}),
                    testing::Pointwise(testing::FloatNear(2), {expected.x * 255, expected.y * 255, expected.z * 255}));
    }
};

TEST_F(Shaders, TheFourteenTintsColourTheShadeAndKeepTheHighlight) {
    // The order matters, as the place in the list, counted from 1, is the number of the program.
    // The twelfth entry is the pure red that is used again below.
    const glm::vec3 tints[] = {{1, 1, .5}, {.5, .1, .5}, {1, .5, .5},       {.5, 1, 1},   {0, .5, 1},
                               {1, 0, 1},  {1, .5, .25}, {.5, .5, 1},       {1, .5, 0},   {.611, .2, .478},
                               {1, 1, 1},  {1, 0, 0},    {.466, .835, .65}, {.65, .65, 1}};
    for (int number = 1; const auto& tint : tints) {
        SCOPED_TRACE(number);
        EXPECT_EQ(programs().find(fmt::format("GL_SHADER_TRAIN{}", number)), Map::getGLProgram(number));
        // The number is raised here, after the lookup by name above has used it, so both lines
        // speak of the same program.
        expectDrawn(Map::getGLProgram(number++), {155, 0, 100}, tint);
    }
    const auto red = Map::getGLProgram(12);
    // The same red program leaves this yellow texel white and the empty one black. The
    // half-transparent one is expected at about 96, 64 and 64 of 255.
    expectDrawn(red, {255, 255, 0}, {1, 1, 1});
    expectDrawn(red, {0, 0, 0, 0}, {0, 0, 0});
    expectDrawn(red, {128, 0, 0, 128}, {0.375, 0.25, 0.25});
}

TEST_F(Shaders, TheLightStartsWithItsValuesAndTakesEachUniformAlone) {
    const auto light = Program::build(*GL_VSH_TRAIN, *GL_FSH_LIGHT, lightStartValues);
    // A channel of 51 is a share of 0.2, and the start values show as an offset of 1 and a scale
    // of 2: 0.2 * 1.2 * 2 = 0.48, or about 122 of 255.
    expectDrawn(light, {51, 51, 51}, glm::vec3(0.2 * (0.2 + 1) * 2));
    light->setUniform("intensity_offset", 0.3f);
    // The scale is still 2 after the offset alone was set: 0.2 * 0.5 * 2 = 0.2. With the scale
    // then at 3 and the offset kept, the share is 0.3.
    expectDrawn(light, {51, 51, 51}, glm::vec3(0.2 * (0.2 + 0.3) * 2));
    light->setUniform("intensity_scale", 3);
    expectDrawn(light, {51, 51, 51}, glm::vec3(0.2 * (0.2 + 0.3) * 3));
    light->setUniform("intensity_scale", 0);
    expectDrawn(light, {51, 51, 51}, glm::vec3(0));
}

} // namespace
} // namespace brenvale
