/*
 * Keeps sprite frames by name, added singly or read from an atlas, a property list that names a
 * texture and the rectangles in it. readAtlas parses the whole list before addAtlas stores
 * anything, so a malformed atlas leaves the entries as they were. Each entry from an atlas carries
 * its path, by which removeAtlas finds it again.
 */
#include "engine/gfx/FrameCache.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"

#include <vector>

namespace engine {
namespace {

/// Sixteen times the largest that the game ships.
constexpr std::uintmax_t largestAtlas = 64 << 10;

/// In a property list's dictionary each value follows its key.
pugi::xml_node member(pugi::xml_node dictionary, std::string_view name) {
    // The first key of that name that has a sibling after it wins; a key at the very end counts as
    // missing.
    for (const auto key : dictionary.children("key"))
        if (key.child_value() == name && key.next_sibling())
            return key.next_sibling();
    fail("\"{}\" is missing", name);
}

int integer(pugi::xml_node dictionary, std::string_view name) {
    const auto number = parseNumber(member(dictionary, name).child_value());
    if (!number)
        fail("\"{}\" is no whole number", name);
    return *number;
}

std::vector<std::pair<std::string, SpriteFrame>> readAtlas(std::string_view path) try {
    const auto document = readXml(path, largestAtlas);
    // A missing element gives a null node, which has no children, so the lookups below fail with
    // an Error.
    const auto root = document.child("plist").child("dict");
    const auto texture = textures().load(besidePath(path, member(root, "texture").child_value()));
    const auto listed = member(root, "frames");
    // Compared as a string_view, since two plain char pointers would compare their addresses.
    if (listed.name() != std::string_view("dict"))
        fail("\"frames\" is no dictionary");
    std::vector<std::pair<std::string, SpriteFrame>> named;
    for (const auto key : listed.children("key")) {
        // A key without a value gives a null node here, and integer then fails on "x".
        const auto frame = key.next_sibling();
        const Rect rect{{integer(frame, "x"), integer(frame, "y")},
                        {integer(frame, "width"), integer(frame, "height")}};
        named.emplace_back(key.child_value(), SpriteFrame::part(texture, rect));
    }
    return named;
} catch (const Error& error) {
    fail("atlas {}: {}", path, error.what());
}

} // namespace

void FrameCache::addAtlas(std::string_view path) {
    // A name already present is replaced and now belongs to this atlas, so removing the earlier
    // one leaves it in place.
    for (auto& [name, frame] : readAtlas(path))
        _entries[name] = {std::move(frame), std::string(path)};
}

void FrameCache::removeAtlas(std::string_view path) {
    // The path must be spelled just as it was for addAtlas.
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.atlas == path; });
}

void FrameCache::add(std::string_view name, SpriteFrame frame) {
    _entries[std::string(name)] = {std::move(frame)};
}

void FrameCache::remove(std::string_view name) {
    _entries.erase(std::string(name));
}

void FrameCache::clear() {
    _entries.clear();
}

bool FrameCache::contains(std::string_view name) const {
    return _entries.contains(name);
}

const SpriteFrame& FrameCache::at(std::string_view name) const {
    const auto entry = _entries.find(name);
    if (entry == _entries.end())
        fail("no sprite frame named \"{}\"", name);
    // The reference points into the entry and ends with its removal.
    return entry->second.frame;
}

SpriteFrame imageFile(std::string_view path) {
    return SpriteFrame::whole(textures().load(path));
}

} // namespace engine
