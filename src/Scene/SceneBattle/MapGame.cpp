/*
 * Runs the course of one board: a clock counts the time down and sends trains, each arrival is
 * judged, and the game is closed. A departure raises the total at once and only a matching arrival
 * raises the correct count, so a wrong one lowers the ratio without a count of its own. The time
 * can run out with trains still under way, so the end is tested both after a tick and after a
 * removal.
 */
#include "engine/core/Random.h"
#include "src/Manager/SoundManager.h"
#include "src/Scene/SceneBattle/Grid/GridEnd.h"
#include "src/Scene/SceneBattle/Map.h"
#include "src/Scene/SceneBattle/Train.h"

#include <algorithm>

namespace brenvale {

namespace {

constexpr int correctSound = 30002;
constexpr int wrongSound = 30003;

} // namespace

void Map::initData() {
    drawGap();
    gameTime = configData.gameTime;
    scene.setCountdown(gameTime);
    scene.setCorrect(0, 0);
}

void Map::drawGap() {
    createTrainTime = std::chrono::milliseconds(rng().between(configData.createTime.least, configData.createTime.most));
}

void Map::startGame() {
    // The first tick sends a train.
    _sinceDeparture = createTrainTime;
    _clock = run(repeatForever(sequence(call([this] { tick(); }), wait(tickTime))));
}

// A gap is rounded up to whole ticks: if a tick were 100 ms, a gap of 250 ms would send the next
// train after 300 ms.
void Map::tick() {
    if (_sinceDeparture >= createTrainTime) {
        _sinceDeparture = 0ms;
        drawGap();
        createTrain();
    }
    _sinceDeparture += tickTime;
    gameTime = std::max(gameTime - tickTime, 0ms);
    if (gameTime == 0ms)
        _clock.stop();
    scene.setCountdown(gameTime);
    endGameIfOver();
}

void Map::createTrain() {
    nodeTrain->add(make<Train>(*this, rng().between(1, endPoint)));
    ++_correctMax;
    scene.setCorrect(_correctCount, _correctMax);
}

void Map::destinationHandle(Train& train, const GridEnd& station) {
    if (train.getIdx() != station.getIdx())
        return wrongArrival(train);
    ++_correctCount;
    scene.setCorrect(_correctCount, _correctMax);
    train.playDestination(true);
    scene.addScore(configData.score);
    soundManager->playEffect(correctSound);
}

void Map::wrongArrival(Train& train) {
    train.playDestination(false);
    soundManager->playEffect(wrongSound);
}

// The train leaves the tree first, or endGameIfOver would still find it. The reference may be dead
// after that and is not used again.
void Map::removeTrainHandle(Train& train) {
    train.removeFromParent();
    endGameIfOver();
}

void Map::endGameIfOver() {
    const auto isTrain = [](const auto& node) { return Train::isTrain(*node); };
    if (gameTime == 0ms && std::ranges::none_of(nodeTrain->children(), isTrain))
        scene.gameOver();
}

} // namespace brenvale
