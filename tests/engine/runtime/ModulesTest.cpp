/*
 * Checks how loaded modules and named globals live and roll back. Layers require one another from
 * the top down and write to the console journal on destruction, so load and unload order can be
 * read as text. Both registries follow one pattern: take a snapshot, change something, restore,
 * and see what is left.
 */
#include "engine/runtime/Globals.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Journal = std::vector<std::string>;

/// Loads the module below it first, and notes its own end.
template <int level>
struct Layer {
    // Levels 0, 1 and 2 are named "a", "b" and "c".
    static constexpr std::string_view moduleName = std::string_view("abc").substr(level, 1);

    explicit Layer(Journal& notes) : journal(notes) {
        if constexpr (level > 0)
            require<Layer<level - 1>>(journal);
    }
    // The count leaves out the module being destroyed: c notes 2 because a and b remain.
    ~Layer() { journal.push_back(fmt::format("{} leaves {}", moduleName, modules().names().size())); }

    Journal& journal;
};

struct Fragile {
    static constexpr std::string_view moduleName = "Fragile";

    explicit Fragile(bool breaks) {
        if (breaks)
            fail("broken");
    }
};

constexpr Global<int> score{"Score"};
constexpr Global<int> bonus{"Bonus"};

using Runtime = EngineTest;

TEST_F(Runtime, AModuleLoadsOnceAndARestoreDropsTheNewerOnesNewestFirst) {
    const auto* first = require<Layer<0>>(console).get();
    const auto snapshot = modules().snapshot();
    require<Layer<2>>(console);
    EXPECT_THAT(modules().names(), ElementsAre("a", "b", "c"));

    modules().restore(snapshot);
    EXPECT_THAT(console, ElementsAre("c leaves 2", "b leaves 1"));
    EXPECT_EQ(require<Layer<0>>(console).get(), first);
}

TEST_F(Runtime, AModuleThatFailsToLoadCanBeTriedAgain) {
    EXPECT_ERROR(require<Fragile>(true), "broken");
    EXPECT_FALSE(modules().find<Fragile>());
    EXPECT_TRUE(require<Fragile>(false));
}

TEST_F(Runtime, TheSealRefusesOnlyNewNamesThatAreNotExported) {
    // A name assigned before the seal stays writable after it; a new one has to come in through
    // publish.
    score.assign(1);
    globals().seal();
    score.assign(2);
    EXPECT_ERROR(bonus.assign(3), "Bonus");
    EXPECT_ERROR(*bonus, "Bonus is not published");
    bonus.publish(4);

    EXPECT_EQ(*score, 2);
    EXPECT_EQ(*bonus, 4);
    EXPECT_FALSE(Global<float>("Score").find());
}

TEST_F(Runtime, ARestoreBringsBackOldValuesAndForgetsNewNames) {
    score.assign(1);
    const auto snapshot = globals().snapshot();
    score.assign(2);
    bonus.assign(3);
    // A weak pointer adds no owner, so its expiry shows that the restore let go of the value
    // itself.
    const std::weak_ptr dropped = bonus.find();

    globals().restore(snapshot);
    EXPECT_EQ(*score, 1);
    EXPECT_TRUE(dropped.expired());
}

} // namespace
} // namespace engine
