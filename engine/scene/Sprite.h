#pragma once

#include "engine/gfx/FrameCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Program;

/// A picture of its frame's size. Without a frame it draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});
    explicit Sprite(std::string_view imagePath) : Sprite(imageFile(imagePath)) {}

    [[nodiscard]] const SpriteFrame& frame() const { return _frame; }
    void setFrame(SpriteFrame frame);
    void setProgram(std::shared_ptr<Program> program) { _program = std::move(program); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    SpriteFrame _frame;
    std::shared_ptr<Program> _program;
};

/// Shows the frames on a sprite one after another, and then the one that it had before.
[[nodiscard]] Action animate(std::vector<SpriteFrame> frames, Duration perFrame);

} // namespace engine
