#include "tests/support/GameTest.h"

#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "src/Public/UserDefault.h"
#include "tests/support/game/Player.h"

#include <ranges>
#include <utility>

namespace brenvale {

GameTest::GameTest() {
    store().setString(setting::versionFlag, options.versionFlag);
    store().flush();
}

void GameTest::launchGame() {
    if (std::exchange(_isRunning, false))
        applicationWillTerminate();
    restart();
    launch(options);
    _isRunning = true;
}

void GameTest::killGame() {
    _isRunning = false;
    stop();
}

void GameTest::startGame() {
    launchGame();
    waitForScene("SceneBattle");
}

void GameTest::openScene(std::string_view name) {
    sceneManager->open(name);
    waitForScene(name);
}

bool GameTest::waitForScene(std::string_view name) {
    const auto opened = fmt::format("进入场景之后处理\t{}\t", name);
    const int before = timesPrinted(opened);
    return waitUntil([&] { return timesPrinted(opened) > before; });
}

std::vector<std::string> GameTest::shownTexts() {
    std::vector<std::string> words;
    for (const auto& text : allOf<Text>(*director().runningScene()))
        if (text->isShown())
            words.push_back(text->text());
    return words;
}

void GameTest::tapText(std::string_view words) {
    const auto texts = allOf<Text>(*director().runningScene());
    for (const auto& text : texts | std::views::reverse)
        if (text->isShown() && text->text() == words)
            return tap(*text);
    ADD_FAILURE() << "no text reads " << words;
}

std::vector<std::string> GameTest::music() {
    std::vector<std::string> paths;
    for (const auto& sound : audio().playing())
        if (sound.playback == Playback::Looped)
            paths.push_back(sound.path);
    return paths;
}

} // namespace brenvale
