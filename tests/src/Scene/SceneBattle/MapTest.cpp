/*
 * Checks the battle board: its clock and departures, how track pieces turn a train, switches,
 * wrong arrivals, station colours and the errors for broken maps. Board writes a small map of its
 * own, as a Lua grid plus a matching tmx file, and makes it the level to play. Recorder takes the
 * scoreboard's place where exact ticks matter; other tests play a whole battle and look at sounds,
 * pictures and the outcome. Maps have to be written before the game or the Map that reads them is
 * started.
 */
#include "engine/io/Files.h"
#include "src/Scene/SceneBattle/Grid/GridEnd.h"
#include "src/Scene/SceneBattle/Grid/GridRailway.h"
#include "src/Scene/SceneBattle/Train.h"
#include "tests/support/BattleTest.h"

#include <fmt/ranges.h>
#include <glm/geometric.hpp>

#include <regex>

namespace brenvale {
namespace {

using enum Direction;
using testing::ElementsAre;

struct Board : BattleTest {
    /// A board whose row 12 holds these ids from column 5 on, with the twin of another board.
    void useBoard(const std::vector<int>& row, const std::string& pattern = "<object .*",
                  const std::string& with = "") {
        // The grid is 25 by 25, row after row, so column 5 of row 12 is index 12 * 25 + 5 = 305.
        // All other cells stay 0, and a row of more than 20 ids would run on into row 13.
        std::vector<int> ids(625);
        std::ranges::copy(row, ids.begin() + 12 * 25 + 5);
        writeFile("src/Config/Map/own.lua",
                  fmt::format("return {{layers = {{{{data = {{{}}}}}}}}}", fmt::join(ids, ",")));
        // The dot stops at the end of a line, so the default pattern removes the objects line by
        // line and leaves a board without switches.
        const auto twin = files().read("Map/test2-1.tmx");
        writeFile("res/Map/own.tmx", std::regex_replace(twin, std::regex(pattern), with));
        useLevels({{.mapName = "own", .gameTime = 1}});
    }
};

struct Recorder : Scoreboard {
    void setCountdown(Duration left) override { countdowns.push_back(left); }
    // Growing the list stamps each new train with the number of countdowns so far. Earlier entries
    // stay, and a call with an unchanged total adds nothing.
    void setCorrect(int, int total) override { departureTicks.resize(total, static_cast<int>(countdowns.size())); }
    void addScore(int) override {}
    void gameOver() override { ++endings; }

    /// The first is the board's announcement, and each further one a tick.
    std::vector<Duration> countdowns;
    std::vector<int> departureTicks;
    int endings = 0;
};

TEST_F(Board, TheClockAndTheRunnersKeepExactTimeAtAnyFrameRate) {
    useLevels({{}});
    startGame();
    // Frame lengths of about 30, 60 and 144 frames a second, then an uneven mix; all must give the
    // same results.
    const std::vector<Duration> rhythms[] = {{33'333'333ns}, {16'666'667ns}, {6'944'444ns}, {3ms, 91ms, 17ms, 40ms}};
    for (const auto& rhythm : rhythms) {
        SCOPED_TRACE(rhythm.front().count());
        Recorder scoreboard;
        const auto board = scene()->add(make<Map>(scoreboard, cfgLevel->at(1).front()));
        // The captured passed and count live on between calls, so each moment is measured from the
        // board's start, not from the previous call.
        auto advanceTo = [&, passed = 0ns, count = 0u](Duration moment) mutable {
            while (passed < moment) {
                // The last step is cut short so that the moment is hit exactly.
                const auto step = std::min(rhythm[count++ % rhythm.size()], moment - passed);
                frame(step);
                passed += step;
            }
        };

        advanceTo(6500ms);
        const auto trains = allOf<Train>(*board);
        ASSERT_EQ(trains.size(), 2u);
        std::vector<float> sharesLeft;
        for (const auto& train : trains) {
            const Vec2 target = Map::getPositionAt(train->getGridPosition()) + cornerToCenter;
            // Half a cell's way takes a second here. At 6.5 s the first train has half of its
            // current stretch left; the second has run for 2.48 s and has 1 - 0.48 = 0.52 left.
            sharesLeft.push_back(glm::distance(train->position(), target) / glm::length(cornerToCenter));
        }
        // The second left at 4.02 s.
        EXPECT_THAT(sharesLeft,
                    testing::UnorderedElementsAre(testing::FloatNear(0.5, 1e-4), testing::FloatNear(0.52, 1e-4)));

        // This is 1 ms before 1499 * 30 ms = 44.97 s.
        advanceTo(44'969ms);
        EXPECT_EQ(scoreboard.countdowns.back(), 30ms);
        advanceTo(45s);
        EXPECT_EQ(scoreboard.countdowns.back(), 0ms);
        EXPECT_EQ(scoreboard.endings, 0) << "trains are still under way";
        advanceTo(70s);
        // The 45 s make 1500 ticks of 30 ms, and waiting for the last trains adds none.
        EXPECT_EQ(scoreboard.countdowns.size(), 1 + 1500u);
        // Departures are 134 ticks apart: 134 * 30 ms = 4.02 s.
        EXPECT_THAT(scoreboard.departureTicks,
                    ElementsAre(1, 135, 269, 403, 537, 671, 805, 939, 1073, 1207, 1341, 1475));
        EXPECT_EQ(scoreboard.endings, 1);
        // The scene would keep the board alive and running into the next rhythm, after its
        // scoreboard is gone.
        board->removeFromParent();
    }
}

TEST(Pieces, TurnByTheAxisOfTheHeadingAlone) {
    // Piece 3 sends both east and west headings out south, and both north and south ones out east.
    // A piece that a train cannot pass, such as 7 or 15, gives no direction.
    const struct {
        int id;
        Direction in;
        std::optional<Direction> out;
    } turns[] = {{3, WEST, SOUTH}, {3, NORTH, EAST},  {3, EAST, SOUTH}, {3, SOUTH, EAST}, {6, EAST, NORTH},
                 {6, SOUTH, WEST}, {1, SOUTH, SOUTH}, {1, WEST, WEST},  {7, EAST, {}},    {15, EAST, {}}};
    for (const auto& [id, in, out] : turns)
        EXPECT_EQ(GridRailway(id).getToDirection(in), out) << id;
}

TEST_F(Board, ATapTogglesASwitchWithItsPictureAndSound) {
    // The row starts at column 5, so the object named 7,12 lies on the 0 in its middle and closes
    // the gap.
    useBoard({7, 1, 0, 1, 13}, R"(name="\d+,\d+" type="[\d,]+")", R"(name="7,12" type="3,4,1")");
    startBattle();
    const auto lever = allOf<GridSwitch>(*runningBoard()).front();
    // Cell 12,12 is the middle of the board. Five columns before it means five steps of 64 to the
    // left and 32 up.
    EXPECT_EQ(lever->worldBounds().center(), screenCenter() + Vec2(-5 * 64, 5 * 32));
    EXPECT_EQ(runningBoard()->getRailwayObjAt({7, 12}), lever.get());
    EXPECT_EQ(runningBoard()->getRailwayObjAt({-1, 5}), nullptr);

    // The test does not rely on the way the switch lies at first, but taps it straight if needed.
    if (lever->getToDirection(EAST) != EAST)
        tap(*lever);
    EXPECT_EQ(lever->image(), imageFile("Map/MapResources/Switch/Switch143a.png"));
    tap(*lever);
    EXPECT_EQ(sounds.back(), "sound/trackSwitch.mp3");
    EXPECT_EQ(lever->getToDirection(EAST), NORTH);
    EXPECT_EQ(lever->image(), imageFile("Map/MapResources/Switch/Switch314a.png"));

    // The train reaches the switch, two cells on, after 2 s. The way lies straight only from 1.99
    // s to 2.01 s, which is enough to let it through.
    play(1990ms);
    tap(*lever);
    play(20ms);
    tap(*lever);
    play(4s);
    EXPECT_TRUE(hasWon()) << "a switch is read at the moment a train reaches its centre";
}

TEST_F(Board, ATrainThatCanGoNoFurtherIsAWrongArrivalAndTheGameEnds) {
    // The third cell is either empty or holds a piece without a way out; the train fails on both
    // after about 2 s.
    for (const int obstacle : {0, 15}) {
        useBoard({7, 1, obstacle, 13});
        startBattle();
        play(2100ms);
        EXPECT_EQ(sounds.back(), "sound/false.mp3");
        EXPECT_EQ(allOf<Skeleton>(*runningBoard()).front()->animation(0), "fail");
        play(1s);
        EXPECT_TRUE(hasLost());
        EXPECT_EQ(label("AtlasLabel_2"), "0/1");
    }
}

TEST_F(Board, BeyondEightStationsShareTheirColours) {
    useLevels({{.mapName = "test14-2"}});
    startBattle();
    std::vector<int> colors;
    for (const auto& station : allOf<GridEnd>(*runningBoard()))
        colors.push_back(station->getIdx());
    // Fourteen stations take colours 1 to 8, and the remaining six start again at 1.
    EXPECT_THAT(colors, testing::UnorderedElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8));
}

TEST_F(Board, ABrokenOneStopsWithItsMessage) {
    const std::vector sound{7, 1, 13};
    // One start and fifteen stations, one more than the 14 allowed.
    std::vector crowded(16, 13);
    crowded[0] = 7;
    const auto name = R"(name="\d+,\d+")", type = R"(type="[\d,]+")";
    // The object cases need a name of two whole numbers inside the grid, where 25 is already
    // outside, and a type of three different directions, of which 5 is none.
    const struct {
        std::vector<int> row;
        std::string pattern, with, message;
    } boards[] = {
        {sound, R"(name="layer")", R"(name="other")", "地图编辑器里缺少 layer !"},
        {sound, R"(name="obj")", R"(name="other")", "地图编辑器里缺少 obj 对象!"},
        {{1, 13}, "<object .*", "", "地图id = own,没有起点!"},
        {crowded, "<object .*", "", "地图上的终点个数最大为：14"},
        {sound, name, R"(name="1,2,3")", "地图own,开关对象所在位置配置错误！ ===> 1,2,3"},
        {sound, name, R"(name="1.5,2")", "开关对象所在位置配置错误"},
        {sound, name, R"(name="25,2")", "开关对象所在位置配置错误"},
        {sound, type, R"(type="1,2")", "地图own,开关对象方向配置错误！===> "},
        {sound, type, R"(type="1,2,2")", "开关对象方向配置错误"},
        {sound, type, R"(type="1,2,5")", "开关对象方向配置错误"},
    };
    useBoard(sound);
    launchGame();
    Recorder scoreboard;
    // This is a copy, so its mapName can be changed below without touching the configuration.
    auto level = cfgLevel->at(1).front();
    for (const auto& [row, pattern, with, message] : boards) {
        useBoard(row, pattern, with);
        // To its first scene, which the board does not need: starts that stop short of it one after another would
        // have the downloaded board set aside.
        startGame();
        EXPECT_ERROR(make<Map>(scoreboard, level), message);
    }
    level.mapName = "nowhere";
    EXPECT_ERROR(make<Map>(scoreboard, level), "地图文件不存在，是不是忘记拷贝地图到工程了？");
    level.mapName = "0100";
    EXPECT_ERROR(make<Map>(scoreboard, level), "地图编辑器里缺少 layer !");
    writeFile("res/Map/flat.tmx",
              std::regex_replace(files().read("Map/test2-1.tmx"), std::regex("isometric"), "orthogonal"));
    level.mapName = "flat";
    EXPECT_ERROR(make<Map>(scoreboard, level), "it is not isometric");
}

} // namespace
} // namespace brenvale
