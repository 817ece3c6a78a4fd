#pragma once

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/Scene/SceneBase.h"
#include "src/Scene/SceneBattle/Map.h"

namespace brenvale {

/// The scene of the puzzle: a start screen, and then one board after another under a HUD, with panels for pause,
/// victory and failure. SceneBattle.cpp holds the course of play, and SceneBattleView.cpp what is shown.
class SceneBattle : public SceneBase, private Scoreboard {
public:
    static void loadModules();
    [[nodiscard]] static ResourcesList getResourcesList();

    void openCallback(const Arguments&) override {}
    void closeCallback() override {}
    void destroyCallback() override {}

    /// Drops the board's points and starts another board, by default of the same grade.
    void resetGame(std::optional<int> newGrade = std::nullopt);
    /// Banks the board's points and starts another board, by default of the next grade.
    void nextGame(std::optional<int> newGrade = std::nullopt);
    /// Adds a developer's two buttons: back to the grade list, and restart.
    void test();

private:
    void ctorCallback() override;
    void initNode();
    void initUI();
    void initSoundToggles();
    void initStartScreen();
    void initPanels();
    void createCrowd();
    void onClick(const Node& group, std::string_view button, std::function<void()> handler);
    static void playBeginAnimation(Node& logo, Node& startButton, const std::array<Node*, 4>& images);
    void playWinAnimation();

    void setButtonSound(bool on);
    void setCountdown(Duration left) override;
    void setCorrect(int count, int total) override;
    void setScore(int points);
    void addScore(int points) override { setScore(localScore + points); }

    void initMap(std::optional<int> newGrade = std::nullopt);
    [[nodiscard]] LevelRow chooseLevel() const;
    void setPaused(bool paused);
    void gameOver() override;
    void playAdMobRewardedVideo();

    /// The points banked from earlier boards, and those of this one.
    int score = 0;
    int localScore = 0;
    int gameCount = 0;
    std::optional<int> grade;
    /// The row of the present board, or of the last one.
    std::optional<LevelRow> configData;
    std::shared_ptr<Map> nodeMap;
    ActionHandle _boardStart;
    ActionHandle _videoOffer;
    /// The alarm clock finishes each shake, and starts another while this holds.
    bool _isLastSeconds = false;
    ActionHandle _shake;

    std::shared_ptr<Sprite> _background;
    std::shared_ptr<Layout> _layout;
    std::shared_ptr<Node> _hud;
    std::shared_ptr<Node> _alarmClock;
    std::shared_ptr<AtlasLabel> _countdownLabel;
    std::shared_ptr<AtlasLabel> _correctLabel;
    std::shared_ptr<AtlasLabel> _pointsLabel;
    GlyphFont _passingFont;
    GlyphFont _failingFont;
    std::array<std::shared_ptr<Button>, 2> _soundToggles;
    std::shared_ptr<Node> _victoryPanel;
    std::shared_ptr<Node> _failurePanel;
    std::shared_ptr<Node> _pausePanel;
    std::shared_ptr<Text> _reachedText;
    std::shared_ptr<Text> _neededText;
};

} // namespace brenvale
