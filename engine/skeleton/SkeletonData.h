#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Keys.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where a bone stands in its parent.
struct BonePose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// What the figures of one kind share. Its parts refer to each other by index, so that posing looks up no name.
struct SkeletonData {
    /// An index into the pieces of any skin, or nothing.
    using Shown = std::optional<std::size_t>;

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose rest;
        float length = 0;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Shown shows;
    };

    struct Piece {
        /// Without a texture where a skin has no such piece.
        SpriteFrame frame;
        /// From the unit square to the bone.
        Transform toBone;
    };

    struct Skin {
        std::string name;
        /// The default skin's stand in for those that it lacks.
        std::vector<Piece> pieces;
    };

    struct BoneKeys {
        Keys position, rotation, scale;
    };

    struct ShowKey {
        Duration time;
        Shown shows;
    };

    struct SlotKeys {
        std::vector<ShowKey> shows;
        Keys opacity;
    };

    struct Event {
        Duration time;
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    struct Animation {
        std::string name;
        Duration duration;
        /// One entry for each bone, and one for each slot.
        std::vector<BoneKeys> bones;
        std::vector<SlotKeys> slots;
        /// In order of time.
        std::vector<Event> events;
    };

    /// A name that the data lacks is an Error.
    [[nodiscard]] const Skin& skin(std::string_view name) const;
    [[nodiscard]] const Animation& animation(std::string_view name) const;

    float scale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The default skin is the first.
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

} // namespace engine
