/*
 * Checks the game's board data by walking each board from its start to its stations. A Survey
 * loads one data module, compares it with the tile map of the same name, counts its cells by kind
 * and follows the track, splitting at each switch. Its constructor does all of this and reports
 * broken rules as test failures, leaving the figures in public members. The tests then compare
 * these with a fixed catalogue and with the limits for each grade of levels.
 */
#include "engine/io/Files.h"
#include "engine/tilemap/TileMap.h"
#include "src/Scene/SceneBattle/Cell.h"
#include "tests/support/GameTest.h"

#include <set>

namespace brenvale {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Starts inside out, so that the first value sets both ends: include(9) gives 9..9, and 12 after
// it 9..12. This works for values from 0 to 1000. A range that took in nothing prints as 1000..0.
struct Range {
    int least = 1000;
    int most = 0;

    void include(int value) { *this = {std::min(least, value), std::max(most, value)}; }
    bool operator==(const Range&) const = default;
    friend std::ostream& operator<<(std::ostream& out, Range range) { return out << range.least << ".." << range.most; }
};

// Directions count from 1 to 4 around the compass, so the opposite is two steps on: 1 gives 3, and
// 4 gives 2.
Direction opposite(Direction side) {
    return Direction((static_cast<int>(side) + 1) % 4 + 1);
}

/// Reads a board, checks it against its twin and the rules of play, and measures it, without the game's own board.
class Survey {
public:
    // The order counts: the comparison needs the cells and fills the switches, and the walk that
    // count() starts needs both, as well as the number of tiles. A failed ASSERT in a helper
    // leaves only that helper, so the later checks still run.
    explicit Survey(const std::string& name) : _record(readDataModule("Config.Map." + name)) {
        readCells();
        compareWithTwin(name);
        tiles = _record.at("tilesets").at(1).at("tilecount").asInt();
        for (const auto& [place, id] : ids)
            count({place.first, place.second}, id);
        EXPECT_EQ(_starts, 1);
        EXPECT_EQ(_stationsReached, stations);
        // Each switch turns one way into two, so a board with one switch has two stations.
        EXPECT_EQ(stations, std::ssize(switches) + 1);
        EXPECT_LE(stations, MapConfig::END_PONT_MAX);
    }

    using Place = std::pair<int, int>;

    std::map<Place, int> ids;
    std::map<Place, std::array<Direction, 3>> switches;
    int tiles = 0, stations = 0, track = 0, trackOnRoutes = 0, scenery = 0, loneHalves = 0;
    Range routes, switchesPerRoute;

private:
    // Answers 0 for an empty cell and also for one beyond the edge, so callers may ask for any
    // neighbour.
    int idAt(Cell cell) const { return ids.contains({cell.column, cell.row}) ? ids.at({cell.column, cell.row}) : 0; }

    void readCells() {
        const auto data = _record.at("layers").at(1).at("data").asList();
        ASSERT_EQ(data.size(), 625u);
        // Cells are stored by rows of 25: index 52 is column 2, row 2. Empty ones are left out of
        // the map.
        for (int i = 0; i < 625; ++i)
            if (data[i]->asInt() != 0)
                ids[{i % 25, i / 25}] = data[i]->asInt();
    }

    void compareWithTwin(const std::string& name) {
        const auto twin = loadTileMap("Map/" + name + ".tmx");
        for (int i = 0; i < 625; ++i)
            ASSERT_EQ(twin->layer("layer")->tileIdAt(i % 25, i / 25), idAt({i % 25, i / 25}));

        const auto copies = _record.at("layers").at(2).at("objects").asList();
        ASSERT_EQ(copies.size(), twin->objectGroup("obj")->size());
        // Both lists are walked in step, so the objects must have the same order too; the size
        // check above keeps the iterator in bounds.
        for (auto copy = copies.begin(); const auto& [cellName, type] : *twin->objectGroup("obj")) {
            const auto& object = **copy++;
            const Cell cell{int(object.at("x").asReal() / 64), int(object.at("y").asReal() / 64)};
            EXPECT_EQ(object.at("name").asText(), cellName);
            EXPECT_EQ(object.at("type").asText(), type);
            EXPECT_EQ(fmt::format("{},{}", cell.column, cell.row), cellName);
            // A switch stands on a cell without a tile; follow() relies on this, since it looks
            // for track first.
            EXPECT_EQ(idAt(cell), 0);
            // The sides are the digits at 0, 2 and 4 of the type. The first is the one a runner
            // enters by, the others are the two ways out.
            const std::array sides{Direction(type[0] - '0'), Direction(type[2] - '0'), Direction(type[4] - '0')};
            EXPECT_EQ(std::set(sides.begin(), sides.end()).size(), 3u);
            EXPECT_TRUE(switches.emplace(Place{cell.column, cell.row}, sides).second);
        }
    }

    // Sorts a tile by its id: 1 to 6 are track, 7 to 10 starts, 11 to 14 stations, and 15 to 19
    // first halves of scenery whose second halves, 21 to 25, lie one cell right and down. So 17
    // looks for 23 there, and 23 must find 17 back up and left.
    void count(Cell cell, int id) {
        EXPECT_TRUE(id <= std::min(tiles, 25) && id != 20) << id;
        if (id <= 6) {
            ++track;
        } else if (id <= 10) {
            ++_starts;
            // The id also holds the heading: 7 leaves in direction 1, 10 in direction 4.
            follow(cell, Direction(id - 6), 1, 0);
        } else if (id <= 14) {
            ++stations;
        } else if (id <= 19) {
            ++(idAt({cell.column + 1, cell.row + 1}) == id + 6 ? scenery : loneHalves);
        } else {
            EXPECT_EQ(idAt({cell.column - 1, cell.row - 1}), id - 6);
        }
    }

    // Steps into the next cell and calls itself until a station ends the route. The length counts
    // cells after the start, with the station included: 16 cells of track and a station make 17. A
    // failed ASSERT ends just this branch, whose stations then stay missing from _stationsReached.
    void follow(Cell from, Direction heading, int length, int switchesPassed) {
        using enum Direction;
        constexpr std::pair<Direction, Direction> trackSides[] = {{EAST, WEST},  {SOUTH, NORTH}, {EAST, SOUTH},
                                                                  {EAST, NORTH}, {WEST, SOUTH},  {WEST, NORTH}};
        const auto isTrack = [](int id) { return id >= 1 && id <= 6; };
        const Cell cell = from.neighbour(heading);
        const Place place{cell.column, cell.row};
        const Direction entry = opposite(heading);
        const int id = idAt(cell);
        SCOPED_TRACE(fmt::format("cell {},{}", cell.column, cell.row));
        // The visited cells are shared by all branches, so a loop or a merge stops here instead of
        // recursing for ever, and no track cell is counted twice.
        ASSERT_TRUE(_visited.insert(place).second) << "two ways lead here";
        ASSERT_TRUE(isTrack(id) || isTrack(idAt(from))) << "no track between two stops";

        if (isTrack(id)) {
            // The two sides that a track tile joins, by id: tile 3 entered from the east is left
            // to the south.
            const auto [a, b] = trackSides[id - 1];
            ASSERT_TRUE(entry == a || entry == b);
            ++trackOnRoutes;
            follow(cell, entry == a ? b : a, length + 1, switchesPassed);
        } else if (switches.contains(place)) {
            const auto [fixed, a, b] = switches.at(place);
            ASSERT_EQ(entry, fixed);
            follow(cell, a, length + 1, switchesPassed + 1);
            follow(cell, b, length + 1, switchesPassed + 1);
        } else {
            // A station's id names the side it is entered from, so 12 needs entry 2. An empty cell
            // gives -10 and fails here as well.
            ASSERT_EQ(id - 10, static_cast<int>(entry)) << "a dead end";
            ++_stationsReached;
            routes.include(length);
            switchesPerRoute.include(switchesPassed);
        }
    }

    DataValue _record;
    std::set<Place> _visited;
    int _starts = 0;
    int _stationsReached = 0;
};

struct Boards : GameTest {
    Boards() { startGame(); }
};

TEST_F(Boards, HaveTheirCatalogueFigures) {
    // The ranges hold the shortest and longest route and the fewest and most switches on one.
    // offRoute is track that the walk never reaches: "test" has 81 cells, 65 of them off its
    // single route.
    const struct {
        const char* name;
        int stations, track, offRoute, scenery;
        Range routes, switchesPerRoute;
        int tiles;
    } catalogue[] = {
        {"test2-1", 2, 13, 0, 5, {9, 12}, {1, 1}, 24},   {"test2-2", 2, 21, 0, 4, {9, 21}, {1, 1}, 30},
        {"test2-3", 2, 14, 0, 4, {11, 11}, {1, 1}, 30},  {"test2-4", 2, 13, 0, 3, {10, 12}, {1, 1}, 24},
        {"test3-1", 3, 13, 0, 3, {8, 10}, {1, 2}, 24},   {"test3-2", 3, 18, 0, 3, {10, 12}, {1, 2}, 30},
        {"test3-3", 3, 24, 0, 5, {10, 19}, {1, 2}, 30},  {"test3-4", 3, 17, 0, 3, {8, 14}, {1, 2}, 24},
        {"test3-5", 3, 16, 0, 4, {10, 13}, {1, 2}, 24},  {"test4-1", 4, 21, 0, 4, {7, 19}, {1, 3}, 30},
        {"test4-2", 4, 15, 0, 4, {6, 13}, {1, 3}, 30},   {"test4-3", 4, 21, 0, 5, {6, 17}, {1, 3}, 30},
        {"test4-4", 4, 21, 0, 4, {8, 13}, {1, 3}, 24},   {"test4-5", 4, 21, 1, 5, {6, 16}, {1, 3}, 30},
        {"test5-1", 5, 23, 0, 5, {5, 15}, {1, 3}, 30},   {"test5-2", 5, 24, 0, 5, {7, 20}, {1, 4}, 30},
        {"test5-3", 5, 25, 0, 5, {6, 21}, {1, 4}, 24},   {"test5-4", 5, 27, 0, 6, {9, 19}, {1, 4}, 24},
        {"test5-5", 5, 22, 0, 5, {6, 14}, {1, 3}, 24},   {"test10-1", 10, 28, 0, 3, {6, 20}, {1, 7}, 30},
        {"test10-2", 10, 33, 0, 4, {6, 17}, {1, 6}, 30}, {"test10-3", 10, 31, 0, 3, {11, 23}, {2, 7}, 30},
        {"test10-4", 10, 26, 0, 3, {6, 15}, {1, 5}, 30}, {"test11-1", 11, 30, 0, 3, {5, 23}, {1, 8}, 30},
        {"test11-2", 11, 27, 0, 2, {8, 18}, {2, 6}, 30}, {"test", 1, 81, 65, 4, {17, 17}, {0, 0}, 30},
        {"test1", 3, 17, 0, 0, {8, 14}, {1, 2}, 18},     {"test2", 4, 25, 0, 0, {11, 22}, {1, 3}, 18},
        {"test3", 5, 27, 0, 0, {7, 23}, {1, 4}, 18},     {"test4", 5, 25, 0, 0, {6, 21}, {1, 4}, 18},
        {"test14-1", 13, 38, 0, 0, {4, 23}, {1, 9}, 30}, {"test14-2", 14, 34, 0, 1, {11, 18}, {2, 6}, 30},
    };
    for (const auto& entry : catalogue) {
        SCOPED_TRACE(entry.name);
        const Survey board(entry.name);
        EXPECT_EQ(board.stations, entry.stations);
        EXPECT_EQ(board.track, entry.track);
        EXPECT_EQ(board.track - board.trackOnRoutes, entry.offRoute);
        EXPECT_EQ(board.scenery, entry.scenery);
        // Made a string so that the text is compared and not the pointers.
        EXPECT_EQ(board.loneHalves, entry.name == std::string("test") ? 18 : 0);
        EXPECT_EQ(board.routes, entry.routes);
        EXPECT_EQ(board.switchesPerRoute, entry.switchesPerRoute);
        EXPECT_EQ(board.tiles, entry.tiles);
    }

    const Survey largest("test5");
    EXPECT_EQ(std::tuple(largest.stations, largest.scenery, largest.routes, largest.tiles),
              std::tuple(14, 0, Range{15, 22}, 18));
    // This board keeps tile data in layer 2, where Survey expects objects, so it is read directly.
    const auto old = readDataModule("Config.Map.0100");
    EXPECT_EQ(old.at("orientation").asText(), "orthogonal");
    EXPECT_EQ(std::ranges::count(old.at("layers").at(2).at("data").asList(), 1, &DataValue::asInt), 14);
    EXPECT_TRUE(files().exists("Map/0100.tmx"));
}

TEST_F(Boards, OfTheLevelsSuitTheirGradeAndASmallScreen) {
    const Range routesOfGrade[] = {{9, 21}, {8, 19}, {6, 19}, {5, 21}, {6, 20},
                                   {5, 26}, {5, 20}, {4, 20}, {6, 23}, {5, 23}};
    // Sum and difference of column and row bound a slanted rectangle around the board's middle:
    // 12,12 gives 24 and 0 and fits, while 5,5 gives 10 and doesn't.
    const auto expectOnScreen = [](Survey::Place place) {
        EXPECT_THAT(place.first + place.second, AllOf(Ge(18), Le(29)));
        EXPECT_THAT(place.first - place.second, AllOf(Ge(-8), Le(8)));
    };
    // Each entry is the pair of sides that a switch joins, in no order, and the side it leaves
    // out.
    std::set<std::pair<std::set<Direction>, Direction>> switchPictures;

    for (const auto& [grade, rows] : *cfgLevel) {
        Range routes;
        for (int number = 1; const auto& row : rows) {
            SCOPED_TRACE(row.mapName);
            // The maps of a grade are numbered from 1 without gaps and named by their stations:
            // the first of grade 1 is test2-1.
            EXPECT_EQ(row.mapName, fmt::format("test{}-{}", grade + 1, number++));
            const Survey board(row.mapName);
            EXPECT_EQ(board.stations, grade + 1);
            EXPECT_GE(board.scenery, 2);
            EXPECT_EQ(board.loneHalves, 0);
            EXPECT_EQ(board.track - board.trackOnRoutes, row.mapName == "test4-5" ? 1 : 0);
            // The whole division rounds up to a multiple of 30: 2000 becomes 2010. The shortest
            // route, at 1000 for each cell, must be longer than that.
            EXPECT_GT(board.routes.least * 1000, (row.createTime.most + 29) / 30 * 30);
            routes.include(board.routes.least);
            routes.include(board.routes.most);

            // Scenery, with ids from 15, may lie outside the bounds.
            for (const auto& [place, id] : board.ids)
                if (id <= 14)
                    expectOnScreen(place);
            for (const auto& [place, sides] : board.switches) {
                expectOnScreen(place);
                // Looking right and down is enough to find two switches side by side, as every
                // switch gets its turn.
                EXPECT_FALSE(board.switches.contains({place.first + 1, place.second}));
                EXPECT_FALSE(board.switches.contains({place.first, place.second + 1}));
                switchPictures.insert({{sides[0], sides[1]}, sides[2]});
                switchPictures.insert({{sides[0], sides[2]}, sides[1]});
            }
        }
        EXPECT_EQ(routes, routesOfGrade[grade - 1]) << "grade " << grade;
    }
    // Four sides to leave out, times three pairs among the other three, make 12: the levels
    // together use every combination.
    EXPECT_EQ(switchPictures.size(), 12u);
}

} // namespace
} // namespace brenvale
