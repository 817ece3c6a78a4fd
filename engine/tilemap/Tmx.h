#pragma once

#include "engine/gfx/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct MapObject {
    std::string name;
    std::string type;
};

/// The content of an isometric TMX file with one tileset.
struct Tmx {
    struct Grid {
        int columns = 0;
        int rows = 0;
        Vec2 cellSize{};

        /// Of the box around all cells.
        [[nodiscard]] Vec2 size() const { return cellSize * (static_cast<float>(columns + rows) / 2); }
    };

    struct Tileset {
        std::shared_ptr<Texture> texture;
        int firstId = 1;
        Vec2 tileSize{};
        int margin = 0;
        int spacing = 0;

        /// An id that the image has no tile for is an Error.
        [[nodiscard]] SpriteFrame tile(int id) const;
    };

    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1;
        /// Row after row; zero is an empty cell.
        std::vector<int> ids;
    };

    /// A file that is missing, malformed or not isometric is an Error.
    [[nodiscard]] static Tmx read(std::string_view path);
    /// Of any kind of map. A file that is missing or malformed is an Error.
    [[nodiscard]] static bool hasLayer(std::string_view path, std::string_view name);

    Grid grid;
    Tileset tileset;
    std::vector<Layer> layers;
    std::map<std::string, std::vector<MapObject>, std::less<>> objectGroups;
};

} // namespace engine
