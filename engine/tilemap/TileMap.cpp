/*
 * Turns a parsed map into scene nodes: the map adds a node for each layer, and the layer adds a
 * sprite for each cell that is not empty. A layer keeps its own table of cells, with ids and weak
 * pointers to the sprites, so the table alone keeps no sprite alive. Cells are found by row and
 * column, which relies on the reader having checked their number.
 */
#include "engine/tilemap/TileMap.h"

#include <utility>

namespace engine {

TileLayer::TileLayer(const Tmx& map, const Tmx::Layer& layer) : _grid(map.grid), _tileset(map.tileset) {
    setName(layer.name);
    setSize(_grid.size());
    setVisible(layer.visible);
    // Opacity runs from 0 to 1 in the map file and up to 255 here.
    setOpacity(layer.opacity * 255);
    for (const int id : layer.ids)
        _cells.push_back({id});
}

void TileLayer::ctor() {
    // Row by row, so that a tile is added after both neighbours that lie above it.
    for (int row = 0; row < _grid.rows; ++row) {
        for (int column = 0; column < _grid.columns; ++column) {
            Cell& cell = _cells[indexOf(column, row)];
            if (cell.id == 0)
                continue;
            const auto tile = add(make<Sprite>(_tileset.tile(cell.id)));
            tile->setAnchor({0, 0});
            tile->setPosition(positionAt(column, row));
            cell.tile = tile;
        }
    }
}

Vec2 TileLayer::positionAt(int column, int row) const {
    const Vec2 cell(column, row);
    const Vec2 halfCell = _grid.cellSize / 2.0f;
    // Shifts the map so that its lowest x and y are 0. With 3 columns, 2 rows and cells of 64 by
    // 32, cell (0, 0) is at (32, 48), cell (0, 1) at (0, 32) and cell (2, 1) at (64, 0).
    const Vec2 top = halfCell * Vec2(_grid.rows - 1, _grid.columns + _grid.rows - 2);
    return top + halfCell * Vec2(cell.x - cell.y, -cell.x - cell.y);
}

int TileLayer::tileIdAt(int column, int row) const {
    const bool isInside = column >= 0 && column < _grid.columns && row >= 0 && row < _grid.rows;
    return isInside ? _cells[indexOf(column, row)].id : 0;
}

std::shared_ptr<Sprite> TileLayer::takeTileAt(int column, int row) {
    if (tileIdAt(column, row) == 0)
        return nullptr;
    // Empties the cell as well, so that a second call returns null and the id reads 0. The pointer
    // may be null even so, if the sprite is already gone.
    auto tile = std::exchange(_cells[indexOf(column, row)], {}).tile.lock();
    if (tile)
        tile->removeFromParent();
    return tile;
}

void TileMap::ctor() {
    setSize(_map.grid.size());
    for (const auto& layer : _map.layers)
        add(make<TileLayer>(_map, layer));
}

std::shared_ptr<TileLayer> TileMap::layer(std::string_view name) const {
    // The cast also gives null for a child of that name that is no tile layer.
    return std::dynamic_pointer_cast<TileLayer>(child(name));
}

const std::vector<MapObject>* TileMap::objectGroup(std::string_view name) const {
    // The result points into the map's own data and is good only while this node lives.
    const auto group = _map.objectGroups.find(name);
    return group == _map.objectGroups.end() ? nullptr : &group->second;
}

std::shared_ptr<TileMap> loadTileMap(std::string_view path) try {
    return make<TileMap>(Tmx::read(path));
} catch (const Error& error) {
    fail("map {}: {}", path, error.what());
}

bool hasTileLayer(std::string_view path, std::string_view name) try {
    return Tmx::hasLayer(path, name);
} catch (const Error& error) {
    fail("map {}: {}", path, error.what());
}

} // namespace engine
