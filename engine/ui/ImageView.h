#pragma once

#include "engine/gfx/FrameCache.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture that can take touches. It has its picture's size until it is given one, and stretches it from then on.
class ImageView : public Widget {
public:
    explicit ImageView(SpriteFrame image = {});
    explicit ImageView(std::string_view imagePath) : ImageView(imageFile(imagePath)) {}

    [[nodiscard]] const SpriteFrame& image() const;
    void setImage(SpriteFrame image);
    /// Stretches only the middle third of the picture, each way.
    void sliceByThirds();
};

} // namespace engine
