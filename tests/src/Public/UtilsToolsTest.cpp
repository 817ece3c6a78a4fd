/*
 * Checks the helpers of Utils that turn times into texts, keep the server's clock, split and
 * measure UTF-8, number, search and filter lists, and record named nodes. The Toolbox tests call
 * static functions and need no game. The clock tests launch one, because server time follows the
 * test's own now, and the countdown texts also need tips from the configuration, which
 * SuppliedGameTest provides. Positions passed to or returned by serch and pick count from 1.
 */
#include "src/Public/Utils.h"
#include "tests/support/SuppliedGameTest.h"

namespace brenvale {
namespace {

using testing::ElementsAre;
using Clocks = GameTest;
using CountdownTexts = SuppliedGameTest;

TEST(Toolbox, ClockTextsDoNotWrapTheirFirstPart) {
    const auto texts = [](Utils::Seconds t) {
        return Utils::frmtTimeHHMMSS(t) + " " + Utils::frmtTimeMMSS(t) + " " + Utils::frmtTimeHHMM(t);
    };
    EXPECT_EQ(texts(725s), "00:12:05 12:05 00:12");
    // Fractions of a second are cut off, not rounded, so 59.9 s does not become a minute.
    EXPECT_EQ(texts(59.9s), "00:00:59 00:59 00:00");
    // The first part takes all that is left over: 25 h 1 min is 25 * 60 + 1 = 1501 minutes.
    // Negative times below count as zero.
    EXPECT_EQ(texts(25h + 1min + 1s), "25:01:01 1501:01 25:01");
    EXPECT_EQ(texts(-5s), "00:00:00 00:00 00:00");
    // The result runs from the smallest unit up: 50 h is 2 days and 2 hours, and the 4 seconds are
    // dropped.
    const auto [minutes, hours, days] = Utils::changeTimeToMinHourDay(50h + 3min + 4s);
    EXPECT_THAT((std::array{minutes, hours, days}), ElementsAre(3, 2, 2));
}

TEST_F(CountdownTexts, StartAtTheLargestUnit) {
    // With days present the seconds are left out. The brief form drops only leading units that are
    // zero, so 1h keeps its 0m 0s while 59 s shrinks to one part.
    const std::tuple<Utils::Seconds, const char*, const char*> cases[] = {{50h + 3min + 4s, "2d 2h 3m", "2d 2h 3m"},
                                                                          {1h, "1h 0m 0s", "1h 0m 0s"},
                                                                          {3599.5s, "0h 59m 59s", "59m 59s"},
                                                                          {59s, "0h 0m 59s", "59s"},
                                                                          {-9s, "0h 0m 0s", "0s"}};
    for (const auto& [t, full, brief] : cases) {
        EXPECT_EQ(utils->frmtTimeCountdown(t), full);
        EXPECT_EQ(utils->frmtTimeCountdown1(t), brief);
    }
    EXPECT_EQ(utils->frmtTimeHHMMChinese(25h + 2min), "25时2分");
}

TEST_F(Clocks, FollowTheServerInTheLocalTimeZone) {
    launchGame();
    EXPECT_EQ(utils->getServerTime(), now);

    // The month stays 0, which is January, and the year counts from 1900, so this is 6 January
    // 2024, a second before Sunday. An isdst of -1 lets mktime find out about summer time.
    std::tm saturday{.tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 6, .tm_year = 124, .tm_isdst = -1};
    const std::chrono::sys_seconds moment{std::chrono::seconds(std::mktime(&saturday))};
    // The extra 999 ms must not carry over: one second later the clock reads moment + 1s, not
    // nearly two.
    utils->setServerTime(moment + 999ms);
    EXPECT_EQ(utils->getWeek(), 6);
    now += 1s;
    EXPECT_EQ(utils->getServerTime(), moment + 1s);
    EXPECT_EQ(utils->getWeek(), 0);

    const auto [year, month, day, hour, minute, second] = Utils::getTimeDetails(moment - 1min + 999ms);
    EXPECT_THAT((std::array{year, month, day, hour, minute, second}),
                ElementsAre("2024", "01", "06", "23", "58", "59"));
    EXPECT_ERROR(utils->frmtTimeCountdown(1s), "配置表tip.xlsx不存在id = 10131 !");
}

TEST(Toolbox, TextIsSplitAndMeasuredByFirstBytes) {
    // A character cut off at the end stays one piece and is measured by its first byte, which it
    // shares with 中.
    EXPECT_THAT(Utils::getUTF8StrTable("a中é😀\xE4\xB8"), ElementsAre("a", "中", "é", "😀", "\xE4\xB8"));
    EXPECT_EQ(Utils::getUTF8StrWidth("a中é😀\xE4\xB8"), 7);
    // 0x80 can only continue a character and 0xF8 starts none, so both are errors.
    EXPECT_ERROR(Utils::getUTF8StrWidth("a\x80"), "不是utf8");
    EXPECT_ERROR(Utils::insertLineToStr("\xF8", 4), "不是utf8");

    // A break comes before a character once the line's width has reached the limit less one. With
    // limit 3, "ab" is 2 wide and c moves down, while "a" is 1 wide and 中 may still follow, making
    // 3. With limit 1 even an empty line is full, hence the leading break.
    const std::tuple<const char*, int, const char*, int> cases[] = {{"abcdef", 3, "ab\ncd\nef", 3},
                                                                    {"中中中", 4, "中中\n中", 2},
                                                                    {"a中b", 3, "a中\nb", 2},
                                                                    {"ab", 1, "\na\nb", 3},
                                                                    {"", 3, "", 0}};
    for (const auto& [text, width, broken, lines] : cases) {
        EXPECT_EQ(Utils::insertLineToStr(text, width).text, broken);
        EXPECT_EQ(Utils::insertLineToStr(text, width).lines, lines);
    }
}

TEST(Toolbox, NumbersShowTheirSignAndCountersKeepTheirOwnCount) {
    for (const auto& [number, text] : {std::pair{5.0, "+5"}, {-0.0, "+0"}, {-3, "-3"}, {0.1 + 0.2, "+0.3"}})
        EXPECT_EQ(Utils::getNumberString(number), text);
    const auto fromOne = Utils::getEnumFunction();
    const auto fromZero = Utils::getEnumFunction(0);
    // Elements in braces are evaluated from left to right, so the mixed calls show that neither
    // counter moves the other.
    EXPECT_THAT((std::array{fromOne(), fromZero(), fromOne(), fromZero()}), ElementsAre(1, 0, 2, 1));
}

TEST(Toolbox, SearchFindsEveryElementAndNothingBetweenThem) {
    const auto seeking = [](int sought) { return [sought](int at) { return (sought > at) - (sought < at); }; };
    std::vector<int> odd;
    // The list grows after each round, so round n searches 1, 3, up to 2n - 1. The last step adds
    // 15, leaving eight elements for the checks below.
    for (int length = 0; length <= 7; odd.push_back(2 * length++ + 1)) {
        for (int sought = 0; sought <= 2 * length + 1; ++sought) {
            const auto found = Utils::serch(odd, seeking(sought));
            ASSERT_EQ(found.has_value(), sought % 2 == 1 && sought < 2 * length) << sought << " among " << length;
            // Positions start at 1: 5 is the third element, (5 + 1) / 2 = 3.
            EXPECT_TRUE(!found || (found->element == sought && found->position == (sought + 1) / 2));
        }
    }
    // The bounds shut out elements that exist: 1 stands at position 1, before 2, and 7 at position
    // 4, after 3.
    EXPECT_FALSE(Utils::serch(odd, seeking(1), 2));
    EXPECT_FALSE(Utils::serch(odd, seeking(7), 1, 3));
    // Only the answers 1, 0 and -1 steer the search. 15 is in the list, but a difference such as
    // 15 - 7 = 8 ends it without a result.
    EXPECT_FALSE(Utils::serch(odd, [](int at) { return 15 - at; }));

    EXPECT_THAT(Utils::pick(odd, [](int position, int at) { return position == 1 || at > 12; }),
                ElementsAre(1, 13, 15));
    const std::map<char, int> table{{'a', 1}, {'b', 2}, {'c', 3}};
    EXPECT_THAT(Utils::pick(table, [](char key, int value) { return key != 'a' && value < 3; }), ElementsAre(2));
}

TEST(Toolbox, NamedChildrenAreRecordedUnderTheirNamedParents) {
    const auto addTo = [](Node& parent, std::string_view name) {
        const auto child = parent.add(make<Node>());
        child->setName(name);
        return child;
    };
    const auto top = make<Node>();
    // The second "twin" takes the first one's place in the record, so "replaced" is lost with it.
    // A child without a name is passed over together with all below it.
    addTo(*addTo(*top, "twin"), "replaced");
    const auto leaf = addTo(*addTo(*top, "twin"), "leaf");
    addTo(*addTo(*top, ""), "skipped");

    Utils::NamedNode root;
    Utils::initChild(root, *top);
    ASSERT_THAT(root.children, ElementsAre(testing::Key("twin")));
    ASSERT_THAT(root.children["twin"].children, ElementsAre(testing::Key("leaf")));
    EXPECT_EQ(root.children["twin"].children["leaf"].node.lock(), leaf);
}

} // namespace
} // namespace brenvale
