#include "src/Scene/Overlay.h"

#include "engine/scene/Director.h"
#include "src/Manager/SceneManager.h"

namespace brenvale {

std::shared_ptr<Text> showOverlay(std::string_view text, Color color) {
    auto label = make<Text>(
        text,
        TextStyle{
            .fontSize = 24, .color = color, .outline = {{255, 0, 0}, 1}, .align = Align::Left, .area = visibleSize()});
    label->setPosition(screenCenter());

    auto scene = sceneManager.find() ? sceneManager->getRunningScene() : nullptr;
    if (!scene) {
        scene = make<Scene>();
        director().replaceScene(scene);
    }
    return scene->add(std::move(label));
}

} // namespace brenvale
