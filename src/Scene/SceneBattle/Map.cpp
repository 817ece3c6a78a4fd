/*
 * Builds the board from two sources: the drawn .tmx map gives the tiles and the switch objects,
 * and BoardFiles gives the ids of the used cells. The constructor hook prepares the data, then the
 * nodes, and starts the game last, on a finished board. Every piece ends up in railways, indexed
 * by column and then row, where getRailwayObjAt finds it.
 */
#include "src/Scene/SceneBattle/Map.h"

#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "src/Scene/SceneBattle/Grid/GridEnd.h"
#include "src/Scene/SceneBattle/Grid/GridRailway.h"
#include "src/Scene/SceneBattle/Grid/GridSwitch.h"
#include "src/Scene/Stock.h"

#include <numeric>

namespace brenvale {

namespace {

/// So many whole numbers with commas between them, or nothing.
template <std::size_t count>
std::optional<std::array<int, count>> parseNumbers(std::string_view text) {
    const auto parts = split(text, ",");
    // For a count of 2, "3,4" gives 3 and 4, while "3", "3,4,5" and "3,x" give nothing.
    if (parts.size() != count)
        return std::nullopt;
    std::array<int, count> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = parseNumber(parts[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<Cell> parseCell(std::string_view text) {
    const auto numbers = parseNumbers<2>(text);
    if (!numbers)
        return std::nullopt;
    const Cell cell{(*numbers)[0], (*numbers)[1]};
    // A cell beyond the edge is refused here, which lets initSwitch index railways without a check
    // of its own.
    return cell.isOnBoard() ? std::optional(cell) : std::nullopt;
}

std::optional<GridSwitch::Sides> parseSides(std::string_view text) {
    const auto codes = parseNumbers<3>(text);
    if (!codes)
        return std::nullopt;
    const auto side = [&](int i) { return directionOf<Direction>((*codes)[i]); };
    const auto fixed = side(0), a = side(1), b = side(2);
    // The sides must all differ. With east, south and south, an open track from east to south
    // would leave the switch no closed side to name or to open.
    if (!fixed || !a || !b || fixed == a || fixed == b || a == b)
        return std::nullopt;
    return GridSwitch::Sides{*fixed, *a, *b};
}

} // namespace

Map::Map(Scoreboard& scene, LevelRow level) : scene(scene), configData(std::move(level)) {}

void Map::ctor() {
    print(fmt::format("当前分辨率:{}x{}", visibleSize().x, visibleSize().y));
    initData();
    initNode();
    startGame();
}

void Map::initNode() {
    imageBg = add(backdrop(getBgPath()));

    const auto drawnMap = fmt::format("Map/{}.tmx", getMapConfigName());
    if (!files().exists(drawnMap))
        fail("地图文件不存在，是不是忘记拷贝地图到工程了？");
    // Asked first, since the loader refuses a map of another kind, such as the older orthogonal boards, in its own
    // words.
    if (!hasTileLayer(drawnMap, "layer"))
        fail("地图编辑器里缺少 layer !");
    tiledMap = add(loadTileMap(drawnMap));
    layer = tiledMap->layer("layer");
    layer->texture().setSmooth(true);
    // Taking off half the layer's size brings its middle, rather than its corner, to the centre of
    // the screen.
    tiledMap->setPosition(screenCenter() - layer->size() / 2.0f);

    mapGidsData = require<BoardFiles>()->cellsOf(getMapConfigName());
    const auto* objs = tiledMap->objectGroup("obj");
    if (!objs)
        fail("地图编辑器里缺少 obj 对象!");

    // Both nodes are children of the map, so the board positions of getPositionAt hold in either.
    nodeGrids = tiledMap->add(make<Node>());
    nodeTrain = tiledMap->add(make<Node>());
    initMapGrid(*objs);
}

// The order counts: initRailway puts a piece in every used cell, and the later steps replace some
// of them. Run last, it would overwrite the stations and switches.
void Map::initMapGrid(const std::vector<MapObject>& objs) {
    initStartPoint();
    initRailway();
    initEndPoint();
    for (const auto& object : objs)
        initSwitch(object);
}

void Map::initStartPoint() {
    for (const auto& [cell, id] : mapGidsData) {
        // The first start code in row order wins. Its distance from the EAST code gives the
        // heading, so the code right after EAST means south.
        if (const auto heading = directionOf<MapConfig::START_PONT>(id)) {
            _startPont = cell;
            _startPontDirection = *heading;
            return;
        }
    }
    fail("地图id = {},没有起点!", getMapConfigName());
}

void Map::initRailway() {
    for (const auto& [cell, id] : mapGidsData)
        railways[cell.column][cell.row] = std::make_shared<GridRailway>(id);
}

void Map::initEndPoint() {
    std::vector<std::shared_ptr<GridEnd>> stations;
    for (const auto& [cell, id] : mapGidsData) {
        // Tiles leave their layer, so that trains can pass behind and in front of them.
        const auto tile = layer->takeTileAt(cell.column, cell.row);
        // A station draws its own picture, so the tile taken from its cell is not put back.
        if (directionOf<MapConfig::END_PONT>(id)) {
            print("终点:", cell.column, cell.row);
            stations.push_back(nodeTrain->add(make<GridEnd>(cell)));
            // The node tree and railways share the station, one to draw it and the other to answer
            // for its cell.
            railways[cell.column][cell.row] = stations.back();
        } else if (tile) {
            nodeTrain->add(tile, getLocalZOrder(getPositionAt(cell)));
        }
    }
    endPoint = static_cast<int>(stations.size());
    if (endPoint > MapConfig::END_PONT_MAX)
        fail("地图上的终点个数最大为：{}", MapConfig::END_PONT_MAX);
    randomEndPoint(stations);
}

// Deals the numbers from 1 to the station count without repeats. With three stations, if the first
// draws 2, the second chooses between 1 and 3. Beyond eight stations the numbers still differ but
// colours recur.
void Map::randomEndPoint(const std::vector<std::shared_ptr<GridEnd>>& stations) {
    std::vector<int> numbers(stations.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    for (const auto& station : stations) {
        const int number = rng().oneOf(numbers);
        std::erase(numbers, number);
        station->setIdx(number);
    }
}

void Map::initSwitch(const MapObject& object) {
    const auto cell = parseCell(object.name);
    if (!cell)
        fail("地图{},开关对象所在位置配置错误！ ===> {}", getMapConfigName(), object.name);
    const auto sides = parseSides(object.type);
    if (!sides)
        fail("地图{},开关对象方向配置错误！===> {}", getMapConfigName(), object.name);

    // The loop in initEndPoint visits just the cells with an id, so a tile may still lie here
    // under the switch.
    layer->takeTileAt(cell->column, cell->row);
    railways[cell->column][cell->row] = nodeGrids->add(make<GridSwitch>(*cell, *sides));
}

// Counts in half cells, since the board is a diamond: a step east goes right and down, a step
// south left and down. On a board of 3 by 3, cell (0, 0) would be at 2 across and 4 up, (1, 0) at
// 3 and 3, (0, 1) at 1 and 3, and (2, 2) at 2 and 0.
Vec2 Map::getPositionAt(Cell cell) {
    const int across = MapConfig::MAP_GRID_HORIZONTAL - 1 + cell.column - cell.row;
    const int up = 2 * (MapConfig::MAP_GRID_VERTICAL - 1) - cell.column - cell.row;
    return cornerToCenter * Vec2(across, up);
}

const Piece* Map::getRailwayObjAt(Cell cell) const {
    return cell.isOnBoard() ? railways[cell.column][cell.row].get() : nullptr;
}

Color Map::getColorByIdx(int n) {
    return require<MapConfig>()->COLOR.at(n - 1);
}

std::shared_ptr<Program> Map::getGLProgram(int n) {
    const auto& built = require<MapConfig>()->GL_PROGRAM;
    // With no program built there is no first one to fall back to, so the answer is null. With
    // three built, 3 gives the third, and 0 or 4 the first.
    if (built.empty())
        return nullptr;
    return n >= 1 && n <= std::ssize(built) ? built[n - 1] : built.front();
}

} // namespace brenvale
