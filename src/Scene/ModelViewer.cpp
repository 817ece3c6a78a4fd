/*
 * Fills the scene with a backdrop, an empty layer, a label and a looping model, and ties them
 * together with two handlers: a click on the label opens SceneMain, and a drag on the layer turns
 * the model about its y axis.
 */
#include "src/Scene/ModelViewer.h"

#include "engine/model/Model.h"
#include "engine/ui/Text.h"
#include "src/Manager/SceneManager.h"
#include "src/Scene/Stock.h"

namespace brenvale {

std::shared_ptr<Node> ModelViewer::initViewer(Vec2 modelPosition) {
    add(backdrop());
    auto layer = add(make<Node>());

    const auto back =
        add(make<Text>("返回界面", TextStyle{.fontSize = 32, .color = {100, 100, 255}, .outline = {white, 2}}));
    back->setPosition(size() - Vec2(64, 16));
    back->setTouchEnabled(true);
    back->setSwallowTouches(false);
    back->onClick([](Widget&) { sceneManager->open("SceneMain"); });

    const auto sprite3d = add(make<Model>("Sprite3DTest/orc.c3b"), 100);
    sprite3d->setName("sprite3d");
    sprite3d->setScale(10);
    sprite3d->setRotation3D({0, 270, 0});
    sprite3d->setPosition(modelPosition);
    sprite3d->playLooped();

    // The reference is to the model and not to the local pointer, so it holds after this call for
    // as long as the model lives. A drag from x 100 to x 130 turns 270 into 300.
    const auto turn = [&model = *sprite3d](const Touch& touch) {
        model.setRotation3D({0, model.rotation3D().y + touch.position.x - touch.previous.x, 0});
    };
    layer->listen(TouchListener{.swallows = true, .began = [](const Touch&) { return true; }, .moved = turn});
    return layer;
}

} // namespace brenvale
