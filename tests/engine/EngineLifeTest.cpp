/*
 * Checks the engine's life from its clock to its end: how far one frame may advance time, in what
 * order scenes, globals and modules are destroyed, and that a second engine is refused. The
 * objects report their own destruction through the test's console.
 */
#include "engine/runtime/Globals.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using EngineLife = EngineTest;

struct Keeper {
    static constexpr std::string_view moduleName = "Keeper";

    std::shared_ptr<Node> node;
};

constexpr Global<Node> published{"Published"};

TEST_F(EngineLife, AStallNeverFastForwards) {
    int ticks = 0;
    const auto clock = scheduler().every(10ms, [&] { ++ticks; });
    frame(1h);
    frame(-1h);
    // The hour counts as one longest step, and the negative frame adds no ticks.
    EXPECT_EQ(ticks, Engine::longestStep / 10ms);
}

TEST_F(EngineLife, TheGamesObjectsEndWhileTheServicesAreStillThere) {
    struct Witness : Scene {
        // Asking for the visible size here proves that the director still answers during
        // destruction.
        ~Witness() override { console->push_back(fmt::format("{} {}", name(), visibleSize().x)); }
        std::vector<std::string>* console = nullptr;
    };
    const auto witness = [this](std::string_view name) {
        auto node = make<Witness>();
        node->setName(name);
        node->console = &console;
        node->run(wait(1h));
        return node;
    };
    require<Keeper>(witness("module"));
    published.publish(witness("global"));
    director().replaceScene(witness("outgoing"));
    // The one-second transition keeps both scenes alive until the stop.
    director().replaceScene(witness("incoming"), 1s);

    stop();
    EXPECT_THAT(console, testing::ElementsAre("outgoing 1280", "incoming 1280", "global 1280", "module 1280"));
}

TEST_F(EngineLife, ThereIsOneAtATime) {
    EXPECT_ERROR(Engine(setup), "already");
    EXPECT_EQ(wallClock(), now);
    stop();
    EXPECT_ERROR(director(), "no engine");
}

} // namespace
} // namespace engine
