/*
 * Turns the codes and progress of an `Update` run into a status text, question boxes and timed
 * retries. Entering the node starts a check; the code that comes back calls the completion, asks
 * the player or schedules a retry, and a yes sends the same run on. The callbacks given to the
 * run, the boxes and the timers all pass through `whileShown`, so a late one does nothing once
 * another scene is running.
 */
#include "src/Scene/UpdateFlow.h"

#include "engine/core/Platform.h"
#include "engine/scene/Director.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Utils.h"
#include "src/Scene/Stock.h"
#include "src/StaticConfig.h"

#include <algorithm>
#include <utility>

namespace brenvale {

namespace {

constexpr Duration shortestRetryPause = 1s;
constexpr Duration longestRetryPause = 30s;

double megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / (1024 * 1024);
}

void leaveForTheChannelPage() {
    nativeSide().openUrl(CHANNEL_URL);
    utils->endGame();
}

} // namespace

// Wraps a callback so that it runs only while the flow exists and is a direct child of the running
// scene. The weak reference keeps a waiting timer or box from prolonging the flow's life, and the
// lock holds the flow for the length of the call, which is what makes a captured `this` usable.
// The return type is deduced, so this definition must stay above its first use.
template <class Callback>
auto UpdateFlow::whileShown(Callback callback) {
    return [watched = weak(this), callback](const auto&... arguments) {
        if (const auto flow = watched.lock(); flow && flow->parent() == sceneManager->getRunningScene().get())
            callback(arguments...);
    };
}

UpdateFlow::UpdateFlow(std::function<void()> completed, Quit onRefusal)
    : _completed(std::move(completed)), _onRefusal(onRefusal) {}

void UpdateFlow::ctor() {
    _status = add(make<Text>("", TextStyle{.fontSize = 24, .color = ink, .outline = {white, 1}}));
    _status->setPosition(screenCenter());
    // A child of the text at order -1, so it is drawn behind the text and moves with it.
    _plate = _status->add(make<ImageView>("image/ui/board.png"), -1);
    _plate->setSlice({104, 104, 104, 116, 0.5f});
    setStatus("正在检测更新！");

    // The run is stored before the check starts, because the handlers reach it through `_run`.
    _run.emplace(whileShown(std::bind_front(&UpdateFlow::onSuccess, this)),
                 whileShown(std::bind_front(&UpdateFlow::onProgress, this)),
                 whileShown(std::bind_front(&UpdateFlow::onCode, this)));
    _run->checkUpdate();
}

void UpdateFlow::setStatus(std::string_view text) {
    _status->setText(text);
    // The plate follows the text: for a text of 200 by 30 it becomes 310 by 130 and sits at (100,
    // 11), 4 below the text's middle.
    _plate->setSize(_status->size() + Vec2(110, 100));
    _plate->setPosition(_status->size() / 2.0f - Vec2(0, 4));
}

void UpdateFlow::onCode(Update::Code code) {
    switch (code) {
    case Update::CODE_ERROR_UNCOMPRESS:
        // Only an explicit no leaves for the page and other answers do nothing, whereas in the
        // next case everything but a yes ends the game.
        return utils->messageBox2("解压文件出错！", whileShown([this](PopupResult answer) {
                                      if (answer == POPUP_SELECT_EVENT_TYPE_YES)
                                          _run->update();
                                      else if (answer == POPUP_SELECT_EVENT_TYPE_NO)
                                          leaveForTheChannelPage();
                                  }));
    case Update::CODE_ERROR_GET_SERVER_VERSION:
        return utils->messageBox2("获取服务器版本错误!", whileShown([this](PopupResult answer) {
                                      if (answer == POPUP_SELECT_EVENT_TYPE_YES)
                                          _run->checkUpdate();
                                      else
                                          director().end();
                                  }));
    case Update::CODE_ERROR_DOWNLOAD: return retryDownload();
    case Update::CODE_UPDATE_BIG_VERSION:
        return utils->messageBox1("大版本更新，请重新下载！",
                                  whileShown([](PopupResult) { leaveForTheChannelPage(); }));
    case Update::CODE_UPDATE_SMALL_VERSION: {
        const auto offer = formatText("发现更新, 此次将更新%0.2fM!", megabytes(_run->getUpdatePackageSize()));
        return utils->messageBox2(offer, whileShown([this](PopupResult answer) {
                                      if (answer == POPUP_SELECT_EVENT_TYPE_YES)
                                          _run->update();
                                      else if (_onRefusal == Quit::AtOnce)
                                          director().end();
                                      else
                                          utils->endGame();
                                  }));
    }
    case Update::CODE_UPDATE_NO_NEW_VERSION: return _completed();
    }
}

void UpdateFlow::retryDownload() {
    // The pause starts at zero, which the lower bound lifts to 1 s; further failures give 2, 4, 8,
    // 16 and then 30 s, where it stays.
    _retryPause = std::clamp(2 * _retryPause, shortestRetryPause, longestRetryPause);
    run(after(_retryPause, whileShown([this] { _run->update(); })));
}

void UpdateFlow::onProgress(const Update::Progress& progress) {
    // Stores the new count and compares the old one. Only a change clears the pause, so progress
    // within the same package does not shorten the next wait.
    if (std::exchange(_package, progress.count) != progress.count)
        _retryPause = {};
    // The count starts from zero, so the first of three packages reads 1/3.
    const auto text = formatText(
        "当前文件个数:%s/%s\n当前文件大小:%0.2f/%0.2f MB\n当前总计:%0.2f/%0.2f MB\n当前版本:%s", progress.count + 1,
        progress.total, megabytes(progress.localBytesReceived), megabytes(progress.localBytesExpected),
        megabytes(progress.totalBytesReceived), megabytes(progress.totalBytesExpected), Update::getLocalVersion());
    print(text);
    setStatus(text);
}

void UpdateFlow::onSuccess() {
    print("更新完毕");
    // The reset is dropped if the scene changes during the wait.
    run(after(2s, whileShown(Update::reset)));
}

} // namespace brenvale
