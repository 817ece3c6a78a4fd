/*
 * Registers callbacks for number and text ids on a BroadCastCenter, sends to them and reads what
 * reached the targets from the integers they add to. One target has one callback per id, and a
 * later one replaces it.
 */
#include "src/Message/BroadCastCenter.h"

#include "tests/support/EngineTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;

struct Broadcasts : testing::Test {
    static void add(int& sum, const Arguments& amount) { sum += amount.as<int>(); }
    [[nodiscard]] std::array<int, 3> sums() const { return {*targets[0], *targets[1], *targets[2]}; }

    BroadCastCenter center;
    std::array<std::shared_ptr<int>, 3> targets{std::make_shared<int>(), std::make_shared<int>(),
                                                std::make_shared<int>()};
};

TEST_F(Broadcasts, ReachEachRegisteredTargetOnce) {
    for (const auto& target : targets) {
        center.interest("coins", target, [](int&, const Arguments&) { ADD_FAILURE() << "it was replaced"; });
        center.interest("coins", target, add);
        center.interest(7, target, add);
    }
    center.send("nobody's", 1000);
    center.cancle("nobody's", targets[0]);
    // Without a callback, interest() ends the registration. So the first target gets only 10 from
    // id 7, the second nothing, and the third 1 + 10.
    center.interest("coins", targets[0]);
    center.cancelAll(targets[1]);
    center.send("coins", 1);
    center.send(7, 10);
    center.cancleAllEventById(7);
    center.send(7, 100);
    EXPECT_THAT(sums(), ElementsAre(10, 0, 11));

    // The target dies with this statement, as the center doesn't keep it alive, and the callback
    // is never run.
    center.interest(8, std::make_shared<int>(), [](int&, const Arguments&) { ADD_FAILURE() << "it is gone"; });
    center.send(8);
    EXPECT_ERROR(center.interest(8, std::shared_ptr<int>(), add), "needs a target");
    EXPECT_ERROR(center.send("coins"), "wrong arguments");
}

TEST_F(Broadcasts, ACallbackMayCancelItselfOrTheOthers) {
    const auto newcomer = std::make_shared<int>();
    for (const auto& target : targets) {
        center.interest(1, target, [&, target](int& sum, const Arguments&) {
            center.cancle(1, target);
            // Registered during the first send, the newcomer misses the 100. It gets 5 once, not
            // three times, because its registrations replace each other.
            center.interest(1, newcomer, add);
            ++sum;
        });
        center.interest(2, target, [&](int& sum, const Arguments&) {
            // Whichever target comes first cancels the others, so only one of them gains 10.
            center.cancleAllEventById(2);
            sum += 10;
        });
    }
    center.send(1, 100);
    center.send(1, 5);
    center.send(2);
    EXPECT_THAT(sums(), testing::UnorderedElementsAre(1, 1, 11));
    EXPECT_EQ(*newcomer, 5);
}

} // namespace
} // namespace brenvale
