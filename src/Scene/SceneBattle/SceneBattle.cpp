/*
 * Leads play from board to board. nextGame clears the old board, sets the grade and, a moment
 * later, has initMap pick a level row and build the new board, which reports back through the
 * Scoreboard base until it calls gameOver. That shows the victory or the failure panel, whose
 * buttons lead on to nextGame or resetGame. The banked score and the last level row outlive the
 * boards.
 */
#include "src/Scene/SceneBattle/SceneBattle.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "src/Data/Map.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/LockingScreen.h"
#include "src/Scene/SceneBattle/SpineCache.h"
#include "src/Sdk/Sdk.h"

#include <utility>

namespace brenvale {

namespace {

constexpr int boardMusic = 10003;
constexpr int victorySound = 30004;
constexpr int failureSound = 30005;
constexpr int mostVideoChecks = 10;

} // namespace

void SceneBattle::loadModules() {
    require<MapConfig>();
    require<Data::Map>();
    require<SpineCache>();
}

// The points are cleared before nextGame, which would otherwise bank them. The grade is passed on
// explicitly, because nextGame by default goes one higher.
void SceneBattle::resetGame(std::optional<int> newGrade) {
    setScore(0);
    nextGame(newGrade.value_or(require<Data::Map>()->getGrade()));
}

void SceneBattle::nextGame(std::optional<int> newGrade) {
    if (const auto board = std::exchange(nodeMap, nullptr)) {
        board->destroy();
        board->removeFromParent();
    }
    score += localScore;
    setScore(0);
    ++gameCount;

    const auto grades = require<Data::Map>();
    grades->setGrade(newGrade.value_or(grades->getGrade() + 1));

    // Two fingers can ask twice in one frame, and must still get one board.
    _boardStart.stop();
    _boardStart = run(after(1ms, [this] {
        initMap();
        print(fmt::format("当前难度 = {}", *grade), configData->mapName, localScore);
    }));
}

void SceneBattle::initMap(std::optional<int> newGrade) {
    grade = newGrade.value_or(require<Data::Map>()->getGrade());
    configData = chooseLevel();
    // configData has to be set by now, since setCorrect reads it when the board reports. The cast
    // is made here because Scoreboard is a private base, to which code outside the class cannot
    // convert.
    nodeMap = add(make<Map>(static_cast<Scoreboard&>(*this), *configData));
    soundManager->playMusic(boardMusic);
}

// While initMap calls this, configData still holds the previous row, which is left out of the
// draw: in a grade with the ids 4 and 5, a 5 is followed by 4. So from the second board on a grade
// needs two rows, while the first board can do with one.
LevelRow SceneBattle::chooseLevel() const {
    if (!cfgLevel->contains(*grade))
        fail("the level table has no row of grade {}", *grade);
    auto rows = cfgLevel->at(*grade);
    if (configData) {
        if (rows.size() < 2)
            fail("难度{}只有一个地图，无法随机！", *grade);
        std::erase_if(rows, [this](const LevelRow& row) { return row.id == configData->id; });
    }
    return rng().oneOf(rows);
}

void SceneBattle::setPaused(bool paused) {
    if (paused)
        director().pause();
    else
        director().resume();
    _pausePanel->setVisible(paused);
}

void SceneBattle::gameOver() {
    soundManager->stopMusic();
    // A director left paused would hold up the animation and the video checks that follow.
    if (_pausePanel->isVisible())
        setPaused(false);

    const int correct = nodeMap->correctCount();
    const int sent = nodeMap->correctMax();
    if (configData->accuracy.isReachedBy(correct, sent)) {
        _victoryPanel->setVisible(true);
        playWinAnimation();
        soundManager->playEffect(victorySound);
        return;
    }
    _failurePanel->setVisible(true);
    _reachedText->setText(fmt::format("{}/{}", correct, sent));
    _neededText->setText(fmt::format("{}%", configData->accuracy.percent()));
    soundManager->playEffect(failureSound);
    if (sdk->google.isApiValid())
        playAdMobRewardedVideo();
}

void SceneBattle::playAdMobRewardedVideo() {
    auto check = [this, checks = 0]() mutable {
        const bool ready = sdk->google.isReadyAdMobRewardedVideo();
        // The checks are a second apart. If no video becomes ready, the tenth, some nine seconds
        // after the first, gives up and unlocks the screen.
        if (!ready && ++checks < mostVideoChecks)
            return;
        lockingScreen->unLock();
        _videoOffer.stop();
        if (ready)
            sdk->google.displayAdMobRewardedVideo();
    };
    lockingScreen->lock();
    _videoOffer = run(repeatForever(sequence(call(check), wait(1s))));
}

} // namespace brenvale
