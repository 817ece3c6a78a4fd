#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Errors = EngineTest;

TEST_F(Errors, OfEveryKindReachTheHandlerAndOursKnowWhereTheyWereThrown) {
    std::vector<Error> handled;
    setErrorHandler([&](const Error& error) { handled.push_back(error); });

    EXPECT_TRUE(guarded([] {}));
    EXPECT_FALSE(guarded([] { fail("board {} is missing", 7); }));
    EXPECT_FALSE(guarded([] { throw std::out_of_range("foreign"); }));
    EXPECT_FALSE(guarded([] { throw 7; }));

    EXPECT_THAT(takeErrors(), ElementsAre("board 7 is missing", "foreign", "unknown error"));
    ASSERT_EQ(handled.size(), 3u);
    // By its path in the checkout, which tells nothing of the machine that built it.
    EXPECT_THAT(handled[0].stackTrace(), HasSubstr(" at tests/engine/core/ErrorTest.cpp:"));
    // Each call also says where it lies in its module, which the module's debug file resolves.
    EXPECT_THAT(handled[0].stackTrace(),
                testing::ContainsRegex(R"(ErrorTest\.cpp:\w+ \[engine_tests\S*\+0x\w+ \(0x\w+ in its debug file\)\])"));
    EXPECT_TRUE(console.empty());
}

TEST_F(Errors, ArePrintedWhenTheHandlerIsAbsentOrFailsInTurn) {
    guarded([] { fail("unhandled"); });
    setErrorHandler([](const Error&) { fail("clumsy"); });
    guarded([] { fail("mishandled"); });

    EXPECT_THAT(console, ElementsAre("unhandled", "clumsy", "mishandled"));
    EXPECT_EQ(takeErrors().size(), 3u);
}

} // namespace
} // namespace engine
