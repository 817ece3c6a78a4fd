#include "engine/ui/ImageView.h"

#include "engine/gfx/Renderer.h"

#include <array>

namespace engine {

namespace {

/// The edges of three bands along one axis. Borders that do not fit shrink in proportion.
std::array<float, 4> bands(float length, float before, float after) {
    const float share = before + after > length && length > 0 ? length / (before + after) : 1;
    return {0, before * share, length - after * share, length};
}

} // namespace

ImageView::ImageView(SpriteFrame image) {
    setAnchor({0.5f, 0.5f});
    setImage(std::move(image));
}

void ImageView::setImage(SpriteFrame image) {
    _image = std::move(image);
    if (!_hasOwnSize) {
        setSize(_image.rect.size);
        _hasOwnSize = false;
    }
}

void ImageView::sliceByThirds() {
    _slicedByThirds = true;
}

void ImageView::setSlice(Slice slice) {
    _slice = slice;
    _slicedByThirds = false;
}

void ImageView::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    drawImage(renderer, _image, toWorld, tint);
}

void ImageView::drawImage(Renderer& renderer, const SpriteFrame& image, const Transform& toWorld, Color tint) const {
    if (!image.texture || size().x <= 0 || size().y <= 0)
        return;
    const Vec2 third = image.rect.size / 3.0f;
    const auto [left, top, right, bottom, scale] = _slicedByThirds ? Slice{third.x, third.y, third.x, third.y} : _slice;
    const auto us = bands(image.rect.size.x, left, right);
    const auto vs = bands(image.rect.size.y, top, bottom);
    const auto xs = bands(size().x, left * scale, right * scale);
    // Measured from the top, like the picture's rows.
    const auto ys = bands(size().y, top * scale, bottom * scale);

    SpriteFrame part = image;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect target{{xs[column], size().y - ys[row + 1]},
                              {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            if (target.size.x <= 0 || target.size.y <= 0)
                continue;
            part.rect = {image.rect.origin + Vec2(us[column], vs[row]),
                         {us[column + 1] - us[column], vs[row + 1] - vs[row]}};
            renderer.draw(part, target, toWorld, tint);
        }
    }
}

} // namespace engine
