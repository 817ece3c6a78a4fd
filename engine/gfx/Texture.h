#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/MainQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A picture on the graphics card, with premultiplied alpha.
class Texture {
public:
    /// In pixels.
    [[nodiscard]] Vec2 size() const;
    /// Linear filtering, which is the default.
    void setSmooth(bool smooth);
};

/// A rectangle of a texture, in pixels from its top left corner.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;

    [[nodiscard]] static SpriteFrame whole(std::shared_ptr<Texture> texture);
    bool operator==(const SpriteFrame&) const = default;
};

class TextureCache {
public:
    /// An image that is missing or malformed is an Error that names it.
    std::shared_ptr<Texture> load(std::string_view path);
    /// Decodes off the main thread and always answers on a later frame, with null when the image does not load.
    void loadAsync(std::string_view path, Owner owner, std::function<void(std::shared_ptr<Texture>)> done);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    /// One line a texture, and the total.
    [[nodiscard]] std::string describe() const;
};

[[nodiscard]] TextureCache& textures();

} // namespace engine
