#include "src/Scene/Overlay.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/gfx/Font.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "src/Manager/SceneManager.h"

#include <tuple>

namespace brenvale {

namespace {

/// A package may bring the overlay a font of its own; the game ships one font, under the name that every other text
/// reads, and the overlay falls back to it. The overlay must show whatever the downloaded content broke, so a font
/// found through the search paths that does not open gives way to the one in the game's package.
std::string overlayFont() {
    constexpr std::string_view own = "ui/font/default.ttf";
    std::string font = files().exists(own) ? std::string(own) : std::string(defaultFont);
    try {
        std::ignore = fonts().load(font);
    } catch (const Error& error) {
        print("the overlay falls back to the packaged font:", error.what());
        font = files().packagePath() + "res/" + defaultFont;
    }
    return font;
}

} // namespace

std::shared_ptr<Text> showOverlay(std::string_view text, Color color) {
    auto label = make<Text>(text, TextStyle{.font = overlayFont(),
                                            .fontSize = 24,
                                            .color = color,
                                            .outline = {{255, 0, 0}, 1},
                                            .align = Align::Left,
                                            .area = visibleSize()});
    label->setPosition(screenCenter());

    auto scene = sceneManager.find() ? sceneManager->getRunningScene() : nullptr;
    if (!scene) {
        scene = make<Scene>();
        director().replaceScene(scene);
    }
    return scene->add(std::move(label));
}

} // namespace brenvale
