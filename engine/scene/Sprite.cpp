/*
 * Draws a frame as a node and builds the action that plays frames on it. Each new frame also sets
 * the node's size, so an animation with frames of different sizes resizes its sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/Renderer.h"

namespace engine {

namespace {

Sprite& asSprite(Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite)
        fail("the node \"{}\" is no sprite, and cannot show frames", node.name());
    return *sprite;
}

} // namespace

Sprite::Sprite(SpriteFrame frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    setSize(_frame.wholeSize());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    if (_frame.texture)
        renderer.draw(_frame, _frame.placeIn(size()), toWorld, tint, _program.get());
}

Action animate(std::vector<SpriteFrame> frames, Duration perFrame) {
    // Shared by the first and the last step, and filled when the action runs, not when it is
    // built. Three frames of 0.1 s make five steps that last 0.3 s, as the saving and restoring
    // steps take no time.
    const auto before = std::make_shared<SpriteFrame>();
    std::vector<Action> steps;
    const auto add = [&](Duration time, std::function<void(Node&)> begin) {
        steps.push_back(tween(time, std::move(begin), {}));
    };
    add(0s, [before](Node& node) { *before = asSprite(node).frame(); });
    for (auto& frame : frames)
        add(perFrame, [frame = std::move(frame)](Node& node) { asSprite(node).setFrame(frame); });
    add(0s, [before](Node& node) { asSprite(node).setFrame(*before); });
    return sequence(std::move(steps));
}

} // namespace engine
