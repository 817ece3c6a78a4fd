/*
 * Builds the login screen on construction and starts the update check there, while the intro video
 * is only decided in openCallback(). The check and the video can therefore overlap, so each has
 * its own completion handler and its own node to show again. Intro lives outside the scene, which
 * is how a second login screen in the same run knows to skip the video.
 */
#include "src/Scene/SceneLogin.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "src/Data/Login.h"
#include "src/Manager/SceneManager.h"
#include "src/Manager/SoundManager.h"
#include "src/Public/Utils.h"
#include "src/Scene/Figures.h"
#include "src/Scene/Stock.h"
#include "src/StaticConfig.h"

#include <utility>

namespace brenvale {

namespace {

// Also fixes the place of the status text: with the screen centre at x 640 the title begins at
// 540, and the status goes to 270.
constexpr float titleWidth = 200;

/// What outlasts a scene object, until a soft restart.
struct Intro {
    static constexpr std::string_view moduleName = "Scene.SceneLogin";

    bool isPlayVideo = false;
};

/// Bones, then slow motion too, and then neither.
void cycleDebugDisplay(Skeleton& figure) {
    // The comparison with 1 below can be exact, because the speed is only set to 1 or 0.3 here.
    if (!figure.showsDebugBones()) {
        figure.setDebugBones(true);
    } else if (figure.timeScale() == 1) {
        figure.setTimeScale(0.3f);
    } else {
        figure.setTimeScale(1);
        figure.setDebugBones(false);
    }
}

} // namespace

void SceneLogin::loadModules() {
    require<Data::Login>();
    require<Intro>();
}

void SceneLogin::ctorCallback() {
    add(backdrop());
    initSpine();
    initNode();
}

void SceneLogin::initSpine() {
    const auto figure = add(loadFigure("spine/direction1", 0.6f));
    figure->onEvent(printFigureEvent);
    figure->setScale(0.5f);
    figure->setPosition({screenCenter().x + 200, 20});
    figure->setSkin(skinName(4));
    figure->setMix("walk", "jump", 200ms);
    figure->setMix("jump", "run", 200ms);
    figure->setAnimation(0, "walk", Loop::Yes);
    figure->addAnimation(0, "run", Loop::Yes);
    // The figure is a child of the scene that listens, so the handler holds it by plain reference.
    listen(TouchListener{.began = [&figure = *figure](const Touch&) {
        cycleDebugDisplay(figure);
        return true;
    }});
}

void SceneLogin::initNode() {
    node = add(make<Layout>());
    adaptationResolution(*node);
    // Hidden only on the first login screen of a run; playVideo() or the end of the video then
    // shows it.
    node->setVisible(require<Intro>()->isPlayVideo);
    nodeLogin = add(make<Node>());

    // On a low screen the column shrinks to fit.
    auto titleStyle = captionStyle(80);
    titleStyle.area = {titleWidth, visibleSize().y - 24};
    add(make<Text>("登\n\n录\n\n界\n\n面", titleStyle))->setPosition(screenCenter());

    const auto version = add(make<Text>("当前版本:" + Update::getLocalVersion(), captionStyle(48)));
    version->setAnchor({1, 0});
    version->setPosition({visibleSize().x, 0});

    const auto addButton = [this](std::string_view title, float y, Utils::Click handler) {
        const auto button = add(stockButton({200, 60}, title, 36), 1);
        button->setPosition({visibleSize().x - 100, y});
        utils->registeredClickEvent(*button, std::move(handler));
    };
    addButton("修复游戏", 100, [] { Update::resetFile(); });
    addButton("进入游戏", 200, [] { sceneManager->open("SceneMain"); });
    // Comes last because update() needs nodeLogin, and with the skip flag set it goes through
    // updateCompleted() at once.
    update();
}

void SceneLogin::openCallback(const Arguments&) {
    // The exchange marks the video as played before it starts, so another opening in the same run
    // does not repeat it.
    if (!std::exchange(require<Intro>()->isPlayVideo, true))
        playVideo();
}

void SceneLogin::playVideo() {
    if (!VideoPlayer::isAvailable())
        return node->setVisible(true);

    // The music only stops. Its switch is the player's choice, and stays as it is.
    soundManager->stopMusic();
    videoPlayer = add(make<VideoPlayer>(visibleSize()));
    videoPlayer->setPosition(screenCenter());
    videoPlayer->play(files().fullPath("mp4/cg.mp4").value_or(""), [this] { videoPlayerCompleted(); });
}

void SceneLogin::videoPlayerCompleted() {
    // The player itself calls this method, so its removal waits for the next frame and does not
    // happen inside its own callback.
    videoPlayer->run(sequence(nextFrame(), call([this] {
                                  std::exchange(videoPlayer, nullptr)->removeFromParent();
                                  if (soundManager->isOpenMusic())
                                      soundManager->openMusic();
                                  node->setVisible(true);
                              })));
}

void SceneLogin::update() {
    if (*GAME_SKIP_AUTO_UPDATE)
        return updateCompleted();
    nodeLogin->setVisible(false);
    textUpdateDesc = add(make<UpdateFlow>([this] { updateCompleted(); }, UpdateFlow::Quit::NextFrame))->status();
    // In the middle of the space left of the title, whose column runs down the middle of the screen.
    textUpdateDesc->setPosition({(screenCenter().x - titleWidth / 2) / 2, screenCenter().y});
}

void SceneLogin::updateCompleted() {
    print("更新完成");
    nodeLogin->setVisible(true);
    // Null when the update was skipped, since no status text was made then.
    if (const auto status = std::exchange(textUpdateDesc, nullptr))
        status->removeFromParent();
}

} // namespace brenvale
