#pragma once

#include "engine/gfx/Texture.h"

namespace engine {

/// Sprite frames by name.
class FrameCache {
public:
    /// An atlas that is missing or malformed is an Error that names it, and adds nothing.
    void addAtlas(std::string_view path);
    void removeAtlas(std::string_view path);
    void add(std::string_view name, SpriteFrame frame);
    void remove(std::string_view name);
    /// Forgets every frame. Sprites keep the ones that they show.
    void clear();

    [[nodiscard]] bool contains(std::string_view name) const;
    /// A name that is not cached is an Error.
    [[nodiscard]] const SpriteFrame& at(std::string_view name) const;

private:
    struct Entry {
        SpriteFrame frame;
        /// Empty for a frame that was added alone.
        std::string atlas;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

[[nodiscard]] FrameCache& frames();

/// The whole of an image file, through the texture cache.
[[nodiscard]] SpriteFrame imageFile(std::string_view path);

} // namespace engine
