/*
 * Stacks four buttons over a backdrop, each wired to one trial of the download code: a web image,
 * a text, a file, an unpacking. The file trial writes the same archive that the unpacking trial
 * reads, so it must have finished before the other can use its result. The set-up ends by starting
 * an update flow, which reports back through a callback when there is nothing to update.
 */
#include "src/Scene/SceneTest3.h"

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/net/Download.h"
#include "engine/scene/Director.h"
#include "src/Config.h"
#include "src/Manager/SceneManager.h"
#include "src/Public/Utils.h"
#include "src/Scene/Overlay.h"
#include "src/Scene/Stock.h"

#include <utility>

namespace brenvale {

namespace {

std::string testArchive() {
    return *STORAGE_PATH_ZIP + "xxxx.zip";
}

} // namespace

void SceneTest3::initNode() {
    add(backdrop());
    const struct {
        std::string_view name;
        Color tint;
        void (SceneTest3::*test)();
    } buttons[] = {{"buttonTest1", white, &SceneTest3::testWebImage},
                   {"buttonTest2", white, &SceneTest3::testText},
                   {"buttonTest3", {255, 100, 100}, &SceneTest3::testFile},
                   {"buttonTest4", {100, 255, 100}, &SceneTest3::testUnpacking}};
    // The place moves on by 100 after each button: from a centre at y = 360 they stand at 360,
    // 460, 560 and 660.
    for (Vec2 place{visibleSize().x - 100, screenCenter().y}; const auto& [name, tint, test] : buttons) {
        const auto button = add(make<Button>("Default/Button_Normal.png"));
        button->setName(name);
        button->setColor(tint);
        button->setPosition(place);
        utils->registeredClickEvent(*button, {this, test});
        place.y += 100;
    }
    update();
}

void SceneTest3::testWebImage() {
    // A repeated press replaces the picture, so at most one from this button is in the scene.
    if (imageTest1)
        imageTest1->removeFromParent();
    imageTest1 = add(make<ImageView>("Button_Normal.png"));
    imageTest1->setPosition(rng().pointWithin(visibleSize()));
    Update::setWebImageToImageView(*imageTest1, "aaaaa.jpg");
}

void SceneTest3::testText() {
    // The new label is stored first and the old one is then taken out; passing nullptr only
    // clears.
    const auto replaceLabel = [this](std::shared_ptr<Text> label) {
        if (const auto old = std::exchange(textTest1, std::move(label)))
            old->removeFromParent();
    };
    // Cleared before the request, so a failed download leaves no earlier text standing.
    replaceLabel(nullptr);
    Download::createDownloadString(*TEST_TEXT_URL, weak(this), [=, this](Download::Code code, const std::string& text) {
        // The scene can still be alive when another one is already running, so the text is shown
        // only if this scene is the current one.
        if (code == Download::Code::Success && sceneManager->getRunningScene().get() == this)
            replaceLabel(showOverlay(text, rng().color()));
    });
}

void SceneTest3::testFile() {
    // Refused before any transfer begins, but reported in the same form as an error from the
    // download itself.
    if (files().leadsThroughLink(testArchive()))
        return print("错误回调", static_cast<int>(Download::Code::TransferFailed),
                     fmt::format("{} leads through a link", testArchive()));
    Download::createDownloadFile(
        *TEST_FILE_URL, testArchive(), weak(this), [] { print("完成回调"); },
        [](std::int64_t received, std::int64_t expected) { print("进度回调", received, expected); },
        [](Download::Code code, const std::string& reason) { print("错误回调", static_cast<int>(code), reason); },
        largestArchive);
}

void SceneTest3::testUnpacking() {
    // Shared by the refusal below and the real unpacking, so both end in one of the same two
    // messages.
    const auto onDone = [](Download::Code code) { print(code == Download::Code::Success ? "解压完毕" : "解压失败"); };
    // The test archive lands in the packages' folder with whatever relative paths it holds, under the archive rules;
    // that folder is written below only when it is the data folder's own.
    if (files().leadsThroughLink(*STORAGE_PATH_ZIP)) {
        print(fmt::format("{} leads through a link", *STORAGE_PATH_ZIP));
        return onDone(Download::Code::BadArchive);
    }
    Download::uncompress(testArchive(), *STORAGE_PATH_ZIP, weak(this), onDone);
}

void SceneTest3::update() {
    // With `AtOnce`, a player who declines a small update ends the game through the director and
    // not through `endGame`.
    _flow = add(make<UpdateFlow>([this] { updateCompleted(); }, UpdateFlow::Quit::AtOnce));
}

} // namespace brenvale
