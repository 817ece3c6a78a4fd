/*
 * Loads small Tiled maps from fixtures and checks their cells, their objects, where the tiles are
 * drawn and how loading fails. Ids and groups are read straight from the loaded map, while drawing
 * is checked by the colour of single pixels once the map is in the scene. The table of bad maps
 * takes a good fixture and changes one piece of it for each case.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/io/Files.h"
#include "tests/support/Flaw.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The fixtures are one map of 3 x 2 cells, saved by Tiled in each encoding. Its tiles are red, green, blue and white,
/// with spacing between them and a margin above and to the left.
class TileMaps : public SceneTest {
protected:
    TileMaps() { useFixtures("tilemap"); }
};

TEST_F(TileMaps, EveryEncodingGivesTheSameCellsAndObjects) {
    for (const auto* path : {"csv.tmx", "base64.tmx", "zlib.tmx"}) {
        SCOPED_TRACE(path);
        const auto map = loadTileMap(path);
        std::vector<int> ids;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                ids.push_back(map->layer("ground")->tileIdAt(column, row));
        EXPECT_THAT(ids, ElementsAre(1, 0, 2, 3, 0, 4));
        EXPECT_EQ(map->layer("hidden")->tileIdAt(1, 0), 4);
        // 127.5 is half of 255, so the opacity is kept without rounding to a whole number.
        EXPECT_EQ(map->layer("hidden")->opacity(), 127.5f);
        EXPECT_THAT(map->objectGroup("marks"),
                    testing::Pointee(ElementsAre(FieldsAre("1,0", "1,2,3"), FieldsAre("gate", ""))));
        EXPECT_FALSE(map->layer("marks"));
        EXPECT_FALSE(map->objectGroup("ground"));
    }
}

TEST_F(TileMaps, CellsFormADiamondWithTheFirstAtTheTop) {
    const auto map = scene->add(loadTileMap("csv.tmx"));
    const auto ground = map->layer("ground");
    // The size is 3 + 2 half tiles each way, with half tiles of 8 x 4. Cell (0, 0) has its lower
    // left corner at x = (0 - 0 + 1) * 8 = 8 and y = 20 - (0 + 0 + 2) * 4 = 12. Cell (-1, 0) is
    // outside the map and still gets a place.
    EXPECT_EQ(map->size(), Vec2(40, 20));
    EXPECT_EQ(ground->positionAt(0, 0), Vec2(8, 12));
    EXPECT_EQ(ground->positionAt(-1, 0), Vec2(0, 16));
    for (const auto& [point, color] :
         {std::pair{Vec2(8, 19), red}, {{39, 11}, green}, {{0, 8}, blue}, {{16, 0}, white}, {{28, 14}, black}})
        EXPECT_EQ(pixel(point + 0.5f), color) << point.x << ", " << point.y;
}

TEST_F(TileMaps, ATileCanBeTakenOnceAndNoneFromBeyondTheEdge) {
    const auto ground = scene->add(loadTileMap("csv.tmx"))->layer("ground");
    const auto tile = ground->takeTileAt(2, 1);
    ASSERT_TRUE(tile);
    EXPECT_EQ(ground->tileIdAt(2, 1), 0);
    EXPECT_EQ(pixel({20, 2}), black);
    scene->add(tile);
    EXPECT_EQ(pixel({20, 2}), white);
    // The cell just emptied, one empty from the start, then one beyond each side. Column and row
    // need checks of their own: by row * 3 + column alone, (3, 0) would give 3 and reach the tile
    // of cell (0, 1).
    for (const auto& [column, row] : {std::pair{2, 1}, {1, 0}, {3, 0}, {-1, 1}, {0, 2}, {0, -1}})
        EXPECT_FALSE(ground->takeTileAt(column, row));
}

TEST_F(TileMaps, ABadMapIsAnErrorThatNamesIt) {
    EXPECT_ERROR(loadTileMap("absent.tmx"), "absent.tmx");
    // A flaw holds a piece of the good file, what takes its place and words that the error must
    // contain. Dropping four Base64 characters takes 3 of the 24 bytes away, and the 21 left make
    // 5 whole cells of 4 bytes.
    const std::pair<const char*, support::Flaw> cases[] = {
        {"csv.tmx", {"</map>", "", "bad.tmx"}},
        {"csv.tmx", {"isometric", "orthogonal", "not isometric"}},
        {"csv.tmx", {"width=\"3\"", "width=\"2000000000\"", "width of <map>"}},
        {"csv.tmx", {"tileheight=\"8\" spacing", "spacing", "tileheight of <tileset>"}},
        {"csv.tmx", {"tiles.png", "absent.png", "absent.png"}},
        {"csv.tmx", {"</tileset>", "</tileset><tileset/>", "one tileset"}},
        {"csv.tmx", {"3,0,4", "3,0", "5 cells and not 6"}},
        {"csv.tmx", {"3,0,4", "3,x,4", "no tile id"}},
        {"csv.tmx", {"3,0,4", "3,0,5", "no tile 5"}},
        {"csv.tmx", {"3,0,4", "3,0,-1", "no tile -1"}},
        {"base64.tmx", {"AQAA", "AQ*A", "not Base64"}},
        {"base64.tmx", {"AQAA", "", "5 cells and not 6"}},
        {"base64.tmx", {"AQAAAA", "AQAAgA", "no tile"}},
        {"zlib.tmx", {"AIQACw==", "", "do not unpack"}},
        {"zlib.tmx", {"height=\"2\"", "height=\"1\"", "do not unpack"}},
        {"zlib.tmx", {"zlib", "zstd", "not CSV, Base64 or Base64 with zlib"}},
    };
    for (const auto& [path, flaw] : cases) {
        SCOPED_TRACE(flaw.complaint);
        writeFile("res/bad.tmx", flaw.in(files().read(path)));
        EXPECT_ERROR(loadTileMap("bad.tmx"), "map bad.tmx: ");
        EXPECT_ERROR(loadTileMap("bad.tmx"), flaw.complaint);
    }
    // A few hundred bytes that would unpack to a sprite for each of 65,536 cells.
    EXPECT_ERROR(loadTileMap("vast.tmx"), "map vast.tmx: its layers have more than 16384 cells");
}

} // namespace
} // namespace engine
