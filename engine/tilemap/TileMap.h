#pragma once

#include "engine/scene/Sprite.h"
#include "engine/tilemap/Tmx.h"

namespace engine {

/// An isometric layer, cell (0, 0) at the top. Its tiles are sprites, anchored at their lower left corners.
class TileLayer : public Node {
public:
    TileLayer(const Tmx& map, const Tmx::Layer& layer);

    /// The lower left corner of a cell's bounding box, also for cells beyond the edge.
    [[nodiscard]] Vec2 positionAt(int column, int row) const;
    /// Zero for an empty cell.
    [[nodiscard]] int tileIdAt(int column, int row) const;
    /// Takes a cell's tile out of the layer; null if it has none.
    std::shared_ptr<Sprite> takeTileAt(int column, int row);
    [[nodiscard]] Texture& texture() const { return *_tileset.texture; }

protected:
    void ctor() override;

private:
    struct Cell {
        int id = 0;
        std::weak_ptr<Sprite> tile;
    };

    [[nodiscard]] std::size_t indexOf(int column, int row) const { return row * _grid.columns + column; }

    Tmx::Grid _grid;
    Tmx::Tileset _tileset;
    std::vector<Cell> _cells;
};

/// A map from a TMX file, its tile layers being its first children.
class TileMap : public Node {
public:
    explicit TileMap(Tmx map) : _map(std::move(map)) {}

    /// Null when the map has none of that name.
    [[nodiscard]] std::shared_ptr<TileLayer> layer(std::string_view name) const;
    [[nodiscard]] const std::vector<MapObject>* objectGroup(std::string_view name) const;

protected:
    void ctor() override;

private:
    Tmx _map;
};

/// A file that is missing, malformed or not isometric is an Error that names it.
[[nodiscard]] std::shared_ptr<TileMap> loadTileMap(std::string_view path);
/// Whether the map file has a tile layer of that name, whatever its kind of map. A file that is missing or malformed is
/// an Error that names it.
[[nodiscard]] bool hasTileLayer(std::string_view path, std::string_view name);

} // namespace engine
