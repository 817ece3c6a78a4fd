/*
 * Builds what the battle scene shows and keeps it up to date. The layout is loaded once, its
 * widgets are looked up by name and kept, and the panels are only shown or hidden afterwards. The
 * start button clears the start screen, reveals the HUD and begins the first board through
 * resetGame; from then on the board's reports arrive in setCountdown, setCorrect and setScore. The
 * pictures and skeletons that must be loaded before the scene opens are listed here too, from the
 * same tables that later play them.
 */
#include "engine/scene/Director.h"
#include "src/Manager/SceneManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/Utils.h"
#include "src/Scene/Figures.h"
#include "src/Scene/SceneBattle/SceneBattle.h"
#include "src/Scene/SceneBattle/Train.h"
#include "src/Scene/Stock.h"

namespace brenvale {

namespace {

constexpr int interfaceLayer = 1;
constexpr int effectLayer = 10;

/// Pictures that are numbered from `first` to `last`.
struct Flipbook {
    std::string_view prefix;
    int first;
    int last;
    Duration perFrame;

    // Both ends are included, so 0 to 17 gives 18 paths.
    [[nodiscard]] std::vector<std::string> paths() const {
        std::vector<std::string> list;
        for (int number = first; number <= last; ++number)
            list.push_back(fmt::format("{}{}.png", prefix, number));
        return list;
    }

    [[nodiscard]] Action play() const {
        std::vector<SpriteFrame> pictures;
        for (const auto& path : paths())
            pictures.push_back(imageFile(path));
        return animate(std::move(pictures), perFrame);
    }
};

// One pass takes 18 times 100 ms, or 1.8 s. playWinAnimation removes its sprite after 2 s, so a
// longer film needs a longer wait there.
constexpr Flipbook winFrames{"Animation/win/skeleton-animation_", 0, 17, 100ms};
constexpr Flipbook ringFrames{"Animation/mission/mission", 1, 6, 150ms};

struct Spectator {
    std::string_view skeleton;
    float x;
};

constexpr Spectator crowd[] = {{"spine/niu", 200},  {"spine/tuzi", 400},     {"spine/mao", 600},
                               {"spine/mao2", 700}, {"spine/xingxing", 810}, {"spine/xiang", 1100}};

/// Puts a widget off the screen and brings it back to its place, with a bounce if one is given.
void slideIn(Node& widget, Vec2 from, Duration time, std::optional<Vec2> bounce = std::nullopt) {
    // The target is read here, while the widget still stands in its place from the layout. After
    // setPosition below it would be the point off the screen, and the widget would stay there.
    auto moves = actionList(wait(100ms), easeSineOut(moveTo(time, widget.position())));
    if (bounce) {
        // The two moves cancel out, so the widget ends exactly in its place.
        moves.push_back(easeSineOut(moveBy(100ms, *bounce)));
        moves.push_back(easeSineOut(moveBy(100ms, -*bounce)));
    }
    widget.setPosition(from);
    widget.run(sequence(std::move(moves)));
}

} // namespace

// Train takes its figures from SpineCache, which fails for a path that was not loaded, so both
// kinds are listed in all four headings: 8 skeletons. The crowd is not among them, because
// createCrowd gets its figures from loadFigure.
ResourcesList SceneBattle::getResourcesList() {
    auto images = winFrames.paths();
    for (auto& path : ringFrames.paths())
        images.push_back(std::move(path));

    std::vector<std::string> runners;
    for (const auto kind : Train::kinds)
        for (const auto heading : allDirections)
            runners.push_back(Train::skeletonPath(kind, heading));

    return {
        {RESOURCES_TYPE::LOCAL, images}, {RESOURCES_TYPE::PLIST, {"plist/ui.plist"}}, {RESOURCES_TYPE::SPINE, runners}};
}

void SceneBattle::ctorCallback() {
    initNode();
}

// The crowd comes last, since its figures are added to _hud, which is null until initUI has run.
void SceneBattle::initNode() {
    _background = add(backdrop("image/bg5.jpg"));
    initUI();
    createCrowd();
}

void SceneBattle::initUI() {
    _layout = add(loadLayout("csb/scene/SceneBattle.csb"), interfaceLayer);
    adaptationResolution(*_layout);

    // The labels and fonts are fetched before anything is reported: setScore at the end of this
    // method already writes to _pointsLabel.
    _countdownLabel = _layout->get<AtlasLabel>("AtlasLabel_1");
    _correctLabel = _layout->get<AtlasLabel>("AtlasLabel_2");
    _pointsLabel = _layout->get<AtlasLabel>("AtlasLabel_3");
    _alarmClock = _layout->get("Sprite_2");
    _passingFont = {imageFile("font/vesk-yxjm-sz-mztg.png"), {26, 40}, '/'};
    _failingFont = {imageFile("font/vesk-yxjm-sz.png"), {24, 40}, '/'};

    initSoundToggles();
    initStartScreen();
    initPanels();
    setScore(0);
}

void SceneBattle::onClick(const Node& group, std::string_view button, std::function<void()> handler) {
    utils->registeredClickEvent(*group.get<Widget>(button), std::move(handler));
}

// The two buttons act as one switch. A click asks the sound manager for the present state instead
// of keeping a copy, and setButtonSound then gives both the same picture.
void SceneBattle::initSoundToggles() {
    _soundToggles = {_layout->get<Button>("Button_5"), _layout->get<Button>("Button_5_0")};
    setButtonSound(soundManager->isOpenMusic());
    for (const auto& toggle : _soundToggles)
        utils->registeredClickEvent(*toggle, [this] { setButtonSound(!soundManager->isOpenMusic()); });
}

void SceneBattle::initStartScreen() {
    const auto named = [this](std::string_view name) { return _layout->get(name).get(); };
    Node* const startGroup = named("Node_1");
    startGroup->setVisible(true);
    _hud = _layout->get("Panel_1");
    _hud->setVisible(false);

    onClick(*_layout, "Button_2", [this, startGroup] {
        // The start screen never comes back, so its pictures go with it, before the board's backdrop is read.
        startGroup->setVisible(false);
        startGroup->removeAllChildren();
        _hud->setVisible(true);
        // The empty frame makes the sprite let go of its old picture, which would otherwise still
        // be in use when removeUnused runs.
        _background->setFrame({});
        textures().removeUnused();
        _background->setFrame(imageFile(Map::getBgPath()));
        resetGame();
    });
    playBeginAnimation(*named("logo_1"), *named("Button_2"),
                       {named("Sprite_7"), named("Sprite_8"), named("Sprite_10"), named("Sprite_11")});
}

// The logo drops in from above and the rest comes from the right. The pictures take 400, 500, 600
// and 700 ms, so that they land one after another although they set off together.
void SceneBattle::playBeginAnimation(Node& logo, Node& startButton, const std::array<Node*, 4>& images) {
    constexpr float offScreen = 1600;
    slideIn(logo, {logo.position().x, offScreen}, 200ms, Vec2{0, 32});
    slideIn(startButton, {offScreen, startButton.position().y}, 400ms);
    for (auto time = 400ms; Node * image : images) {
        slideIn(*image, {offScreen, image->position().y}, time, Vec2{15, 0});
        time += 100ms;
    }
}

// Each panel is hidden by its own button before the next board is asked for. Victory leads to
// nextGame, which banks the points and raises the grade; failure leads to resetGame, which drops
// the points and keeps the grade.
void SceneBattle::initPanels() {
    _victoryPanel = _layout->get("Node_2");
    _victoryPanel->setVisible(false);
    onClick(*_layout, "Button_21", [this] {
        _victoryPanel->setVisible(false);
        nextGame();
    });
    const auto ring = _layout->get("Node_511")->add(make<Sprite>(), effectLayer);
    ring->setScale(1.5f);
    ring->run(repeatForever(ringFrames.play()));

    _failurePanel = _layout->get("Node_3");
    _failurePanel->setVisible(false);
    onClick(*_layout, "Button_22", [this] {
        _failurePanel->setVisible(false);
        resetGame();
    });
    _reachedText = _layout->get<Text>("Text_1_1_0");
    _neededText = _layout->get<Text>("Text_1_1");

    _pausePanel = _layout->get("Node_4");
    _pausePanel->setVisible(false);
    onClick(*_layout, "Button_1", [this] { setPaused(true); });
    onClick(*_pausePanel, "Button_2221_0", [this] { setPaused(false); });
    onClick(*_pausePanel, "Button_2221", [this] {
        // The director is resumed first, because the new board is started by a timed action, which
        // a paused director would not run.
        setPaused(false);
        resetGame();
    });
}

// As children of the HUD the spectators stay hidden until the start button shows it.
void SceneBattle::createCrowd() {
    for (const auto& [skeleton, x] : crowd) {
        const auto spectator = _hud->add(loadFigure(skeleton));
        spectator->setScale(0.4f);
        spectator->setPosition({x, -10});
        spectator->addAnimation(0, "play", Loop::Yes);
    }
}

void SceneBattle::playWinAnimation() {
    const auto confetti = add(make<Sprite>(), effectLayer);
    confetti->setAnchor({0.5f, 0});
    confetti->setPosition({screenCenter().x, 0});
    // Both actions run side by side: one plays the film, the other removes the sprite once it is
    // over.
    confetti->run(winFrames.play());
    confetti->run(sequence(wait(2s), removeSelf()));
}

void SceneBattle::setButtonSound(bool on) {
    if (on) {
        // Music that came along from the last scene plays on.
        if (!soundManager->isMusicPlaying())
            soundManager->openMusic();
        soundManager->openEffect();
    } else {
        soundManager->closeMusic();
        soundManager->closeEffect();
    }
    for (const auto& toggle : _soundToggles)
        toggle->setImages(frames().at(on ? "vesk-tk-sz-sy.png" : "vesk-tk-sz-sygb.png"));
}

void SceneBattle::setCountdown(Duration left) {
    // Rounding down makes 5.9 s show as 5 and begin the shaking. The last fraction, such as 0.4 s,
    // shows as 0 but still counts as time left, which is why `left` is tested as well.
    const auto shown = std::chrono::floor<std::chrono::seconds>(left);
    _countdownLabel->setText(std::to_string(shown.count()));
    _isLastSeconds = shown <= 5s && left > 0s;
    if (shown > 5s || _shake.isRunning())
        return;
    // The turns of -30, 60, -60 and 30 degrees add up to zero. The loop is stopped only after
    // them, at the end of a round, so the clock comes to rest upright.
    _shake = _alarmClock->run(repeatForever(
        sequence(rotateBy(70ms, -30), rotateBy(70ms, 60), rotateBy(70ms, -60), rotateBy(70ms, 30), after(400ms, [this] {
                     if (!_isLastSeconds)
                         _shake.stop();
                 }))));
}

// The font follows the same test that decides victory in gameOver, so the label shows whether the
// board would be won as it stands. It needs configData to hold a row.
void SceneBattle::setCorrect(int count, int total) {
    _correctLabel->setFont(configData->accuracy.isReachedBy(count, total) ? _passingFont : _failingFont);
    _correctLabel->setText(fmt::format("{}/{}", count, total));
}

// The label shows banked and present points together: 300 banked and 20 on this board read 320.
// When nextGame banks the 20 and calls this with 0, the label still reads 320.
void SceneBattle::setScore(int points) {
    localScore = points;
    _pointsLabel->setText(std::to_string(score + localScore));
}

void SceneBattle::test() {
    const auto addButton = [this](std::string_view title, Vec2 corner, Utils::Click handler) {
        const auto button = add(stockButton({100, 60}, title, 24), interfaceLayer);
        button->setAnchor(corner);
        // The corner serves as anchor and as a fraction of the screen: {1, 1} puts the button's
        // top right corner in the top right corner of the screen.
        button->setPosition(corner * visibleSize());
        utils->registeredClickEvent(*button, std::move(handler));
    };
    addButton("返  回", {1, 1}, [] { sceneManager->open("SceneMain"); });
    addButton("重置游戏", {0, 1}, [this] { resetGame(grade); });
}

} // namespace brenvale
