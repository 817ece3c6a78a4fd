#pragma once

#include "engine/gfx/Texture.h"

namespace engine {

/// Sprite frames by name.
class FrameCache {
public:
    void addAtlas(std::string_view path);
    void removeAtlas(std::string_view path);
    void add(std::string_view name, SpriteFrame frame);
    void remove(std::string_view name);
    /// Forgets every frame. Sprites keep the ones that they show.
    void clear();

    [[nodiscard]] bool contains(std::string_view name) const;
    /// A name that is not cached is an Error.
    [[nodiscard]] const SpriteFrame& at(std::string_view name) const;
};

[[nodiscard]] FrameCache& frames();

/// The whole of an image file, through the texture cache.
[[nodiscard]] SpriteFrame imageFile(std::string_view path);

} // namespace engine
