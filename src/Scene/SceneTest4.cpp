/*
 * Loops a sound and ties its volume to the distance between a draggable picture and the screen's
 * centre. Each touch move places the picture, measures from its new position and sets the volume
 * through the handle kept when playback began.
 */
#include "src/Scene/SceneTest4.h"

#include "engine/scene/Director.h"
#include "src/Scene/Stock.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace brenvale {

namespace {

constexpr float greatestDistance = 500;

} // namespace

void SceneTest4::ctorCallback() {
    handler = audio().play("sound/test.mp3", Playback::Looped);
    add(backdrop());
    add(make<Sprite>("image/event102.png"))->setPosition(screenCenter());

    const auto player = add(make<ImageView>("image/player.png"));
    player->setName("player");
    player->setPosition(screenCenter());
    player->setTouchEnabled(true);
    player->onTouch([this](Widget& dragged, TouchPhase phase) {
        if (phase != TouchPhase::Moved)
            return;
        dragged.setPosition(dragged.touch().position);
        setVolume(glm::distance(dragged.position(), screenCenter()));
    });
}

void SceneTest4::setVolume(float dis) const {
    // Falls in a straight line and stops at silence: 125 gives 0.75, while 800 is capped at a
    // ratio of 1 and gives 0.
    const float volume = 1 - std::min(dis / greatestDistance, 1.0f);
    audio().setVolume(handler, volume);
    print("=============   volume ", volume * 100);
}

} // namespace brenvale
