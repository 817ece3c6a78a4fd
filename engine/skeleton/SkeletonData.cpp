/*
 * Builds the shared data of a figure from a JSON file and a text atlas. readRegions loads the
 * picture and cuts it into named frames, and Reader joins these with the JSON and turns names into
 * indices. The order of reading matters: bones, skins, slots, then animations, as the later parts
 * look up the indices of the earlier ones. After loading, the data is handed out as const, so
 * references and indices into it stay good.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/skeleton/Skeleton.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace engine {
namespace {

using nlohmann::json;
using Data = SkeletonData;
using Regions = std::map<std::string, SpriteFrame>;

/// Sixteen times the largest that the game ships, of each, or more.
constexpr std::uintmax_t largestSkeleton = 256 << 10;
constexpr std::uintmax_t largestRegionList = 64 << 10;

// A linear search in which the first of equal names wins. The kind serves only the message.
template <class Part>
std::size_t indexOf(const std::vector<Part>& parts, std::string_view name, std::string_view kind) {
    const auto part = std::ranges::find(parts, name, &Part::name);
    if (part == parts.end())
        fail("no {} named \"{}\"", kind, name);
    return part - parts.begin();
}

/// The path of the picture that the atlas names on its first line, which the text is then past.
std::optional<std::string> atlasPicture(std::string_view path, std::istream& text) {
    constexpr std::string_view imageWord = "image ";
    std::string line;
    if (!std::getline(text, line) || !line.starts_with(imageWord))
        return std::nullopt;
    // getline leaves the carriage return of a Windows line ending in place, and it would become
    // part of the file name.
    line.erase(line.find_last_not_of('\r') + 1);
    return besidePath(path, line.substr(imageWord.size()));
}

// The try covers the whole body, so that each Error from it gets the path of the atlas in front.
Regions readRegions(std::string_view path) try {
    std::istringstream text(files().read(path, largestRegionList));
    const auto picture = atlasPicture(path, text);
    if (!picture)
        fail("it names no image");
    const auto texture = textures().load(*picture);

    Regions regions;
    // Reads word by word, as in "region arm 0 0 40 20", so a region's name can hold no space. Line
    // breaks count as any other space.
    for (std::string word, name; text >> word;) {
        Rect rect;
        if (word != "region" || !(text >> name >> rect.origin.x >> rect.origin.y >> rect.size.x >> rect.size.y))
            fail("region {} is malformed", regions.size() + 1);
        // A name that comes again replaces the earlier region.
        regions[name] = SpriteFrame::part(texture, rect);
    }
    return regions;
} catch (const Error& error) {
    fail("atlas {}: {}", path, error.what());
}

// Fills one SkeletonData in a single pass. It keeps references to the data and the regions, so
// both must outlive it.
class Reader {
public:
    Reader(Data& data, const Regions& regions) : _data(data), _regions(regions) {}

    void read(const json& file) {
        // Each bone looks for its parent among those already read, so a parent must be listed
        // before its children. Skeleton::pose needs that order to find the parent's transform
        // ready.
        for (const auto& bone : file.at("bones"))
            _data.bones.push_back(readBone(bone));
        readSkins(member(file, "skins"));
        // Needs the bones for the index and the skins for the piece numbers.
        for (const auto& slot : member(file, "slots"))
            _data.slots.push_back({slot.at("name"), boneIndex(slot.at("bone")), shown(member(slot, "shows"))});
        for (const auto& [name, animation] : member(file, "animations").items())
            _data.animations.push_back(readAnimation(name, animation));
    }

private:
    /// An absent member is null, which counts as an empty list or object.
    const json& member(const json& object, const char* name) const {
        // Both branches are const lvalues, so the result is a reference to the member itself and
        // not to a copy that would be gone. A null object contains nothing and so gives null in
        // turn.
        return object.contains(name) ? object[name] : _null;
    }

    // Empty keys tell the track to leave that part of the pose as it is.
    Keys keys(const json& object, const char* name) const {
        return object.contains(name) ? Keys(object[name]) : Keys();
    }

    std::size_t boneIndex(const std::string& name) const { return indexOf(_data.bones, name, "bone"); }

    // Null, or a name that no skin has, gives no index, and the slot then shows nothing.
    Data::Shown shown(const json& name) const {
        const auto piece = name.is_null() ? _pieces.end() : _pieces.find(name.get<std::string>());
        return piece == _pieces.end() ? Data::Shown() : piece->second;
    }

    Data::Bone readBone(const json& bone) const {
        return {bone.at("name"),
                bone.contains("parent") ? std::optional(boneIndex(bone["parent"])) : std::nullopt,
                {readPair(bone, "position"), bone.value("rotation", 0.0f), readPair(bone, "scale", {1, 1})},
                bone.value("length", 0.0f)};
    }

    Data::Piece readPiece(const json& piece) const {
        const auto region = _regions.find(piece.at("region"));
        if (region == _regions.end())
            fail("the atlas has no region {}", piece["region"].dump());
        // The size of the region applies unless the piece gives its own.
        const Vec2 size = readPair(piece, "size", region->second.rect.size);
        // The unit square is first centred on the origin, then sized, turned and moved. At size 40
        // by 20, without a turn, its corner (0, 0) lands at (-20, -10) from the piece's position.
        return {region->second, Transform::of(readPair(piece, "position"), piece.value("rotation", 0.0f), size) *
                                    Transform{.origin = {-0.5f, -0.5f}}};
    }

    // The lookup with at cannot miss, since readSkins has numbered the pieces of all skins before.
    void dress(Data::Skin& skin, const json& pieces) const {
        for (const auto& [name, piece] : pieces.items())
            skin.pieces[_pieces.at(name)] = readPiece(piece);
    }

    void readSkins(const json& skins) {
        // Numbers the pieces of all skins before any skin is filled, so that an index means the
        // same piece in each. emplace leaves a known name alone: a default skin with arm and leg
        // and another with arm and hat give arm 0, leg 1, hat 2.
        for (const auto& skin : skins)
            for (const auto& piece : skin.items())
                _pieces.emplace(piece.key(), _pieces.size());

        // Has room for the pieces of all skins; those that the default lacks stay empty.
        Data::Skin fallback{"default", std::vector<Data::Piece>(_pieces.size())};
        dress(fallback, member(skins, "default"));
        // Added first and even if the file has no default skin, so that a Skeleton can start with
        // the front one.
        _data.skins.push_back(fallback);
        // The others start as copies of the default's pieces and replace only their own.
        for (const auto& [name, pieces] : skins.items())
            if (name != fallback.name)
                dress(_data.skins.emplace_back(name, fallback.pieces), pieces);
    }

    Data::SlotKeys readSlotKeys(const json& slot) const {
        Data::SlotKeys result{.opacity = keys(slot, "opacity")};
        for (const auto& key : member(slot, "shows"))
            result.shows.push_back({readTime(key.at(0)), shown(key.at(1))});
        // The track finds the key by binary search, which needs this order. Equal times pass, and
        // the one listed last then counts.
        if (!std::ranges::is_sorted(result.shows, {}, &Data::ShowKey::time))
            fail("the keys {} are out of order", slot["shows"].dump());
        return result;
    }

    Data::Animation readAnimation(const std::string& name, const json& source) const {
        Data::Animation animation{name, readTime(source.at("duration"))};
        // One entry for each bone and slot, keyed or not, because the track indexes these lists
        // without a check.
        animation.bones.resize(_data.bones.size());
        animation.slots.resize(_data.slots.size());
        for (const auto& [bone, lists] : member(source, "bones").items())
            animation.bones[boneIndex(bone)] = {keys(lists, "position"), keys(lists, "rotation"), keys(lists, "scale")};
        for (const auto& [slot, lists] : member(source, "slots").items())
            animation.slots[indexOf(_data.slots, slot, "slot")] = readSlotKeys(lists);
        for (const auto& event : member(source, "events"))
            animation.events.push_back({readTime(event.at("time")), event.at("name"), event.value("int", 0),
                                        event.value("float", 0.0f), event.value("string", "")});
        // Events, unlike show keys, may be listed in any order. The track walks them forward once
        // a round, and a stable sort keeps the file's order among equal times.
        std::ranges::stable_sort(animation.events, {}, &Data::Event::time);
        return animation;
    }

    Data& _data;
    const Regions& _regions;
    // From a piece's name to its index, common to all skins.
    std::map<std::string, std::size_t> _pieces;
    const json _null;
};

} // namespace

const Data::Skin& SkeletonData::skin(std::string_view name) const {
    return skins[indexOf(skins, name, "skin")];
}

const Data::Animation& SkeletonData::animation(std::string_view name) const {
    return animations[indexOf(animations, name, "animation")];
}

void prefetchSkeletonPicture(std::string_view atlasPath) {
    if (!files().fullPath(atlasPath))
        return;
    std::istringstream text(files().read(atlasPath, largestRegionList));
    // Reads no further than the first line of the atlas; the regions wait for loadSkeleton.
    if (const auto picture = atlasPicture(atlasPath, text))
        textures().prefetch(*picture);
}

std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view jsonPath, std::string_view atlasPath,
                                                 float scale) try {
    const auto file = parseJson(files().read(jsonPath, largestSkeleton));
    // The argument initializes the first member of the aggregate, so scale must stay first in
    // SkeletonData.
    const auto data = std::make_shared<SkeletonData>(scale);
    // The temporary regions live until the end of this statement, as long as the Reader that
    // refers to them.
    Reader(*data, readRegions(atlasPath)).read(file);
    return data;
} catch (const std::exception& error) {
    // Catches std::exception because the JSON library throws types of its own for a missing member
    // or a wrong type.
    fail("skeleton {}: {}", jsonPath, error.what());
}

} // namespace engine
