#pragma once

#include "engine/tilemap/TileMap.h"
#include "src/Scene/SceneBattle/BoardFiles.h"
#include "src/Scene/SceneBattle/Grid/Piece.h"

namespace brenvale {

class GridEnd;
class Train;

/// All that a board tells the scene that owns it.
class Scoreboard {
public:
    virtual void setCountdown(Duration left) = 0;
    virtual void setCorrect(int count, int total) = 0;
    virtual void addScore(int points) = 0;
    /// Once, when the time is up and no train is left.
    virtual void gameOver() = 0;

protected:
    ~Scoreboard() = default;
};

/// The board of one game. It builds itself from a level row (Map.cpp), and at once starts the clock that sends the
/// trains whose arrivals it judges (MapGame.cpp). Removing it from the scene ends all of that.
class Map : public Node {
public:
    static constexpr std::chrono::milliseconds tickTime = 30ms;

    Map(Scoreboard& scene, LevelRow level);

    /// A cell's corner in board space, also beyond the board's edge.
    [[nodiscard]] static Vec2 getPositionAt(Cell cell);
    /// What is lower on the screen is drawn in front.
    [[nodiscard]] static int getLocalZOrder(Vec2 position) { return 2000 - static_cast<int>(position.y); }
    /// Null for a cell that is empty or off the board.
    [[nodiscard]] const Piece* getRailwayObjAt(Cell cell) const;

    [[nodiscard]] Cell startPont() const { return _startPont; }
    [[nodiscard]] Direction startPontDirection() const { return _startPontDirection; }
    [[nodiscard]] int correctCount() const { return _correctCount; }
    /// The trains sent so far.
    [[nodiscard]] int correctMax() const { return _correctMax; }

    void destinationHandle(Train& train, const GridEnd& station);
    /// Also the lot of a train that can go no further.
    void wrongArrival(Train& train);
    void removeTrainHandle(Train& train);

    [[nodiscard]] const std::string& getMapConfigName() const { return configData.mapName; }
    /// Every board has the same background, whatever its number.
    [[nodiscard]] static std::string_view getBgPath(int /*bgId*/ = 1) { return "Map/MapResources/background.jpg"; }
    [[nodiscard]] static int getIndexAt(float /*x*/, float /*y*/) { return 0; }
    /// Both count from 1. A program that is missing is answered with the first.
    [[nodiscard]] static Color getColorByIdx(int n);
    [[nodiscard]] static std::shared_ptr<Program> getGLProgram(int n);
    /// Called before the board is removed. All that it holds goes with its nodes.
    void destroy() {}

private:
    void ctor() override;

    void initNode();
    void initMapGrid(const std::vector<MapObject>& objs);
    void initStartPoint();
    void initRailway();
    void initEndPoint();
    void randomEndPoint(const std::vector<std::shared_ptr<GridEnd>>& stations);
    void initSwitch(const MapObject& object);

    void initData();
    void startGame();
    void tick();
    void drawGap();
    void createTrain();
    void endGameIfOver();

    Scoreboard& scene;
    const LevelRow configData;

    std::shared_ptr<Sprite> imageBg;
    std::shared_ptr<TileMap> tiledMap;
    std::shared_ptr<TileLayer> layer;
    /// The switches lie under the layer of trains, stations, track and scenery.
    std::shared_ptr<Node> nodeGrids;
    std::shared_ptr<Node> nodeTrain;

    std::vector<BoardFiles::UsedCell> mapGidsData;
    std::shared_ptr<Piece> railways[MapConfig::MAP_GRID_HORIZONTAL][MapConfig::MAP_GRID_VERTICAL];
    Cell _startPont;
    Direction _startPontDirection{};
    /// The number of end stations.
    int endPoint = 0;

    ActionHandle _clock;
    std::chrono::milliseconds gameTime{};
    std::chrono::milliseconds createTrainTime{};
    std::chrono::milliseconds _sinceDeparture{};
    int _correctCount = 0;
    int _correctMax = 0;
};

} // namespace brenvale
