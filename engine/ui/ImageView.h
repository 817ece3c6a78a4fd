#pragma once

#include "engine/gfx/FrameCache.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The borders of a picture that do not stretch, in pixels.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
    /// The points that one such pixel takes.
    float scale = 1;
};

/// A picture that can take touches. It has its picture's size until it is given one, and stretches it from then on.
class ImageView : public Widget {
public:
    explicit ImageView(SpriteFrame image = {});
    explicit ImageView(std::string_view imagePath) : ImageView(imageFile(imagePath)) {}

    [[nodiscard]] const SpriteFrame& image() const { return _image; }
    void setImage(SpriteFrame image);
    /// Stretches only the middle third of the picture, each way.
    void sliceByThirds();
    void setSlice(Slice slice);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    void resized() override { _hasOwnSize = true; }
    /// Stretches a picture over the node, minding the slice.
    void drawImage(Renderer& renderer, const SpriteFrame& image, const Transform& toWorld, Color tint) const;

private:
    SpriteFrame _image;
    Slice _slice;
    bool _slicedByThirds = false;
    bool _hasOwnSize = false;
};

} // namespace engine
