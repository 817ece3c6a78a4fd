/*
 * Reads a TMX map into plain values: the grid, the tileset with its picture, the layers and the
 * object groups. The cells of a layer go through readIds, which takes CSV as it is and sends
 * Base64 through decodeBase64, if need be through inflated, and then through littleEndianIds.
 * Sizes are held to limits before any cells are unpacked, since a small packed text can stand for
 * a great many. Each fault goes to fail, with a message that leaves the map's path to the caller.
 */
#include "engine/tilemap/Tmx.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"

#include <zlib.h>

#include <cctype>
#include <climits>

namespace engine {
namespace {

/// Over twenty times the largest board that the game ships.
constexpr std::uintmax_t largestMap = 64 << 10;
// With both sides at most this, columns times rows is at most 1048576 and fits an int.
constexpr int mostCellsAcross = 1024;
/// Each becomes a sprite. The game's boards have 625.
constexpr std::size_t mostCells = 128 * 128;
constexpr int largestTile = 4096;
constexpr std::size_t bytesPerId = 4;

// Both limits are included. An absent attribute counts as 0, so it is refused where the least is
// 1, as for a width, and stands for 0 where that is allowed, as for a margin.
int number(pugi::xml_node node, const char* name, int least, int most) {
    const auto attribute = node.attribute(name);
    const auto value = attribute ? parseNumber(attribute.value()) : 0;
    if (!value || *value < least || *value > most)
        fail("the {} of <{}> is no number from {} to {}", name, node.name(), least, most);
    return *value;
}

Vec2 tileSize(pugi::xml_node node) {
    return {number(node, "tilewidth", 1, largestTile), number(node, "tileheight", 1, largestTile)};
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    // Stops at the padding; without any, find gives npos and the whole text is read.
    for (const char character : text.substr(0, text.find('='))) {
        const auto digit = digits.find(character);
        if (digit == digits.npos)
            fail("a layer's cells are not Base64");
        // Each character adds 6 bits, and a byte leaves as soon as 8 are there. Four characters
        // give three bytes, after the second, third and fourth, with 4, 2 and 0 bits left over.
        // Old bits may stay above, as the cast keeps the low 8 only.
        bits = bits << 6 | digit;
        if ((bitCount += 6) >= 8)
            bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

std::string inflated(const std::string& packed, uLongf size) {
    std::string bytes(size, '\0');
    // size goes in as the room there is and comes out as the bytes written. Data that needs more
    // room fails, and data that needs less is cut to its length below, which readLayer then finds
    // too short.
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   packed.size()) != Z_OK)
        fail("a layer's cells do not unpack");
    return bytes.substr(0, size);
}

std::vector<int> littleEndianIds(std::string_view bytes) {
    std::vector<int> ids(bytes.size() / bytesPerId);
    // The bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. The cast to unsigned char keeps a byte from 128
    // up from filling the higher bits with its sign. Bytes after the last full four are dropped.
    for (std::size_t at = 0; at < ids.size() * bytesPerId; ++at)
        ids[at / bytesPerId] |= static_cast<unsigned char>(bytes[at]) << at % bytesPerId * 8;
    return ids;
}

std::vector<int> listedIds(std::string_view text) {
    std::vector<int> ids;
    for (const auto field : split(text, ",")) {
        const auto id = parseNumber(field);
        if (!id)
            fail("\"{:.20}\" is no tile id", field);
        ids.push_back(*id);
    }
    return ids;
}

std::vector<int> readIds(pugi::xml_node data, std::size_t count) {
    std::string text = data.child_value();
    // Files may break the cells into lines. The parameter is unsigned because isspace is undefined
    // for negative values.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    if (encoding == "csv")
        return listedIds(text);
    if (encoding == "base64" && compression.empty())
        return littleEndianIds(decodeBase64(text));
    // The size to expect comes from the grid and not from the packed data, which therefore cannot
    // ask for more memory.
    if (encoding == "base64" && compression == "zlib")
        return littleEndianIds(inflated(decodeBase64(text), count * bytesPerId));
    fail("a layer's cells are not CSV, Base64 or Base64 with zlib");
}

Tmx::Layer readLayer(pugi::xml_node layer, const Tmx::Grid& grid) {
    const std::size_t count = grid.columns * grid.rows;
    auto ids = readIds(layer.child("data"), count);
    // TileLayer indexes its cells by column and row without looking at their number, so it must
    // match the grid.
    if (ids.size() != count)
        fail("a layer has {} cells and not {}", ids.size(), count);
    return {layer.attribute("name").value(), layer.attribute("visible").as_bool(true),
            layer.attribute("opacity").as_float(1), std::move(ids)};
}

Tmx::Tileset readTileset(pugi::xml_node tileset, std::string_view path) {
    // A map without a tileset, or with one kept in a file of its own, has no image here and is
    // refused too.
    const auto image = tileset.child("image").attribute("source");
    if (!image || tileset.next_sibling("tileset"))
        fail("it must embed one tileset, of one image");
    return {textures().load(besidePath(path, image.value())), number(tileset, "firstgid", 1, INT_MAX),
            tileSize(tileset), number(tileset, "margin", 0, largestTile), number(tileset, "spacing", 0, largestTile)};
}

} // namespace

SpriteFrame Tmx::Tileset::tile(int id) const {
    // From one tile to the next. With tiles of 64, spacing 2 and margin 1, a picture 263 wide
    // gives (263 + 2 - 1) / 66 = 4 tiles across.
    const Vec2 pitch = tileSize + static_cast<float>(spacing);
    // The margin need not be repeated after the last tile.
    const glm::ivec2 count = (texture->size() + static_cast<float>(spacing - margin)) / pitch;
    // A margin larger than the picture makes the counts negative, and two negative counts would
    // have a positive product, hence the test of count.x. It also guards the division below.
    if (id < firstId || count.x <= 0 || id - firstId >= count.x * count.y)
        fail("the tileset has no tile {}", id);
    // With 4 tiles across and a first id of 1, id 6 is the sixth tile: column 1, row 1, counted
    // from 0.
    const Vec2 place((id - firstId) % count.x, (id - firstId) / count.x);
    return {texture, {static_cast<float>(margin) + place * pitch, tileSize}};
}

bool Tmx::hasLayer(std::string_view path, std::string_view name) {
    const auto document = readXml(path, largestMap);
    // Looks at names only, so it loads no picture and decodes no cells.
    for (const auto layer : document.child("map").children("layer"))
        if (layer.attribute("name").value() == name)
            return true;
    return false;
}

Tmx Tmx::read(std::string_view path) {
    const auto document = readXml(path, largestMap);
    const auto root = document.child("map");
    // The string_view makes this compare text; two plain character pointers would compare
    // addresses. A document without a map element has an empty orientation and fails here.
    if (root.attribute("orientation").value() != std::string_view("isometric"))
        fail("it is not isometric");

    Tmx map{{number(root, "width", 1, mostCellsAcross), number(root, "height", 1, mostCellsAcross), tileSize(root)},
            readTileset(root.child("tileset"), path)};
    std::size_t cells = 0;
    for (const auto layer : root.children("layer")) {
        // Counted before the layer is read, so one too many is never unpacked. Layers of 625 cells
        // fit 26 times, with 16250 cells, and the 27th goes over 16384.
        if ((cells += static_cast<std::size_t>(map.grid.columns) * map.grid.rows) > mostCells)
            fail("its layers have more than {} cells in all", mostCells);
        map.layers.push_back(readLayer(layer, map.grid));
    }
    for (const auto group : root.children("objectgroup")) {
        // Groups of the same name share one list. A group without objects still gets an entry, so
        // it is found as an empty list and not as null.
        auto& objects = map.objectGroups[group.attribute("name").value()];
        for (const auto object : group.children("object"))
            objects.push_back({object.attribute("name").value(), object.attribute("type").value()});
    }
    return map;
}

} // namespace engine
