/*
 * Checks printf-style formatting, where arguments without a placeholder are ignored, and the
 * splitting of text at a delimiter.
 */
#include "engine/core/Format.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Format, FillsPlaceholdersWithWhateverFits) {
    EXPECT_EQ(formatText("%02d:%02d", 3, 7, "spare"), "03:07");
    EXPECT_EQ(formatText("%s, %s, %s", "第%d关", 12, 0.5), "第%d关, 12, 0.5");
    EXPECT_EQ(formatText("%.2f is 100%% of %d", 3, 3.0), "3.00 is 100% of 3");
}

TEST(Format, AMisfitIsAnErrorThatQuotesTheText) {
    for (const auto* format : {"%d", "%s %s", "50%", "%n", "%q"})
        EXPECT_ERROR(formatText(format, "text"), format);
    EXPECT_ERROR(formatText("%d", 0.5), "%d");
}

TEST(Format, SplitKeepsEmptyPieces) {
    // The four colons in the middle are two delimiters with an empty piece between them, and the
    // single colon at the end stays text.
    EXPECT_THAT(split("::a::::b:", "::"), ElementsAre("", "a", "", "b:"));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_ERROR(split("a", ""), "delimiter");
}

} // namespace
} // namespace engine
