/*
 * Turns the bytes of a binary glTF file into joints, meshes and animation channels. The nesting of
 * the JSON is bounded before the library parses it; a Reader then walks the result, once. The node
 * tree has to come first, because it fills the map in which meshes, skins and channels look up
 * their joints. What throws on the way is caught in ModelData::read, which reports it anew with
 * the path.
 */
#include "engine/model/ModelData.h"

#include "engine/core/Error.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Library.h"
#include "engine/model/GltfParser.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

namespace engine {
namespace {

/// Sixteen times the largest that the game ships.
constexpr std::uintmax_t largestModel = 2 << 20;
// Bounds the recursion of readJoint. A root has depth 0, so a chain of 129 nodes passes and the
// 130th is refused.
constexpr int deepestJoint = 128;

// Reads little-endian on any machine: the loop starts at the highest byte, so 01 02 00 00 gives
// 0x0201 = 513. The cast keeps a byte from 0x80 up from spreading its sign over the word. The
// caller makes sure that four bytes are there.
std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte)
        word = word << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return word;
}

/// The glTF library converts the file's JSON into values of its own by recursion, so the nesting is bounded first, in
/// the JSON chunk that the header's fourth word measures, where the library reads it. A file whose chunk does not fit
/// is refused, as the library would.
void checkNesting(const std::string& bytes) {
    // Twelve bytes of file header, then the length and type of the first chunk. Its JSON starts
    // right behind them.
    constexpr std::size_t header = 20;
    // The size is tested first, since in a shorter file the subtraction would wrap around and
    // wordAt would read past the end. A file of 100 bytes has room for a chunk of 80.
    if (bytes.size() < header || bytes.size() - header < wordAt(bytes, 12))
        fail("it is no binary glTF: its JSON does not fit the file");
    checkJsonNesting(std::string_view(bytes).substr(header, wordAt(bytes, 12)));
}

tinygltf::Model parse(const std::string& bytes) {
    checkNesting(bytes);
    const auto parseGltf = libraryFunction<ParseGltf>("model", "parseGltf");
    if (!parseGltf)
        fail("the glTF library is missing");
    tinygltf::Model file;
    std::string error;
    if (!parseGltf(bytes, file, error))
        fail("it is no binary glTF: {}", error);
    return file;
}

// Copies the bytes, since a number may lie at an address that its type could not be read from
// directly. Whole numbers stay exact in a float up to 16777216.
template <class Number>
float numberAt(const char* bytes) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return static_cast<float>(number);
}

// All components become floats, so that positions, weights and indices can share elements().
// Signed integers end in the default and refuse the model.
float componentAt(const char* bytes, int type) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return numberAt<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return numberAt<std::uint8_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return numberAt<std::uint16_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return numberAt<std::uint32_t>(bytes);
    default: fail("numbers of type {} are not supported", type);
    }
}

// The number comes from elements(), which has refused NaN; that would slip through both
// comparisons. With a count of 4, 3 passes while 4 and -1 fail, and a count of 0 refuses
// everything.
std::size_t asIndex(float number, std::size_t count) {
    if (number < 0 || number >= static_cast<float>(count))
        fail("index {} is out of range", number);
    return static_cast<std::size_t>(number);
}

// Needs a multiple of three corners, or the last step would run past the end. The normal keeps the
// length of the cross product: (0,0,0), (2,0,0), (0,2,0) gives (0,0,4), and a triangle without
// area gives zero.
void shadeFlat(std::span<ModelData::Vertex> corners) {
    for (; !corners.empty(); corners = corners.subspan(3)) {
        const glm::vec3 first = corners[0].position;
        const glm::vec3 normal = glm::cross(corners[1].position - first, corners[2].position - first);
        for (auto& corner : corners.first(3))
            corner.normal = normal;
    }
}

class Reader {
public:
    explicit Reader(tinygltf::Model file) : _file(std::move(file)) {}

    ModelData read() {
        // A file that names no default scene has -1 there, which becomes the first scene. Nodes
        // outside the scene get no joint: their meshes are left out, and a skin or channel that
        // refers to them throws.
        for (const int root : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes)
            readJoint(root, std::nullopt, 0);
        for (const auto& [index, joint] : _jointOfNode)
            if (const auto& node = _file.nodes[index]; node.mesh >= 0)
                for (const auto& primitive : _file.meshes.at(node.mesh).primitives)
                    _data.meshes.push_back(readMesh(primitive, readBindings(node, joint)));
        if (!_file.animations.empty())
            for (const auto& channel : _file.animations.front().channels)
                _data.animation.push_back(readChannel(channel, _file.animations.front().samplers.at(channel.sampler)));
        // Moved explicitly, since a member would be copied otherwise. This leaves the Reader
        // spent.
        return std::move(_data);
    }

private:
    // The view points into _file and lives no longer than it. An offset beyond the buffer throws,
    // but a length that runs over is only cut: offset 90 and length 20 in 100 bytes give 10. So
    // elements() measures against what is really there.
    [[nodiscard]] std::string_view bytesOf(int bufferView) const {
        const auto& view = _file.bufferViews.at(bufferView);
        const auto& buffer = _file.buffers.at(view.buffer).data;
        return std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
            .substr(view.byteOffset, view.byteLength);
    }

    /// Elements of fewer components than the type are filled up with zeros.
    template <class Element = glm::vec4>
    [[nodiscard]] std::vector<Element> elements(int index) const {
        const auto& accessor = _file.accessors.at(index);
        const auto bytes = bytesOf(accessor.bufferView).substr(accessor.byteOffset);
        const int stride = accessor.ByteStride(_file.bufferViews[accessor.bufferView]);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The last element needs only its own components, not a whole stride: three float triples
        // at stride 16 take 2 * 16 + 12 = 44 bytes. Holding the count to the number of bytes
        // bounds the allocation below, and a count of 0 would wrap around at count - 1.
        if (stride <= 0 || components <= 0 || size <= 0 || components * sizeof(float) > sizeof(Element) ||
            accessor.count == 0 || accessor.count > bytes.size() ||
            (accessor.count - 1) * stride + components * size > bytes.size())
            fail("accessor {} does not fit its data", index);

        std::vector<Element> list(accessor.count, Element(0));
        // Components are stored in the order in which they lie. That suits a mat4 too, as glTF and
        // glm both keep matrices column by column.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (int c = 0; c < components; ++c)
                if (!std::isfinite(glm::value_ptr(list[i])[c] =
                                       componentAt(&bytes[i * stride + c * size], accessor.componentType)))
                    fail("accessor {} holds what is no number", index);
        return list;
    }

    void readJoint(int index, std::optional<std::size_t> parent, int depth) {
        const auto& node = _file.nodes.at(index);
        const std::size_t joint = _data.joints.size();
        // A node met twice, in a cycle or under two parents, is already in the map and fails here.
        if (depth > deepestJoint || !_jointOfNode.emplace(index, joint).second)
            fail("its nodes form no tree");
        // This reference may dangle as soon as a child is added to the vector, so the children are
        // read after its last use.
        auto& rest = _data.joints.emplace_back(parent).rest;
        // Parts that the file omits are empty, and leave the defaults of Pose in place.
        if (const auto& t = node.translation; t.size() == 3)
            rest.translation = glm::make_vec3(t.data());
        // glTF stores x, y, z, w, while the constructor takes w first.
        if (const auto& r = node.rotation; r.size() == 4)
            rest.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
        if (const auto& s = node.scale; s.size() == 3)
            rest.scale = glm::make_vec3(s.data());
        for (const int child : node.children)
            readJoint(child, joint, depth + 1);
    }

    [[nodiscard]] std::vector<ModelData::Binding> readBindings(const tinygltf::Node& node, std::size_t ownJoint) const {
        if (node.skin < 0)
            return {{ownJoint}};
        const auto& skin = _file.skins.at(node.skin);
        const auto inverseBinds = elements<glm::mat4>(skin.inverseBindMatrices);
        std::vector<ModelData::Binding> bindings;
        // A vertex names its joints by their place in this list, so the order is kept. The size
        // before the push is the current place: with joints 7 and 4, binding 1 gets the joint of
        // node 4 and matrix 1.
        for (const int joint : skin.joints)
            bindings.push_back({_jointOfNode.at(joint), inverseBinds.at(bindings.size())});
        return bindings;
    }

    // Resolves the index list, so each corner becomes a vertex of its own: six indices over four
    // positions give six vertices. That lets shadeFlat give a shared position a different normal
    // in each triangle.
    [[nodiscard]] ModelData::Mesh readMesh(const tinygltf::Primitive& primitive,
                                           std::vector<ModelData::Binding> bindings) const {
        const auto attribute = [&](const char* name) {
            if (!primitive.attributes.contains(name))
                fail("a mesh has no {}", name);
            return elements(primitive.attributes.at(name));
        };
        const auto positions = attribute("POSITION"), texCoords = attribute("TEXCOORD_0");
        const bool isSmooth = primitive.attributes.contains("NORMAL");
        const auto normals = isSmooth ? attribute("NORMAL") : std::vector(positions.size(), glm::vec4(0));
        const bool isSkinned = primitive.attributes.contains("JOINTS_0");
        // Without a skin each vertex hangs on binding 0 with its full weight.
        const auto joints = isSkinned ? attribute("JOINTS_0") : std::vector(positions.size(), glm::vec4(0));
        const auto weights = isSkinned ? attribute("WEIGHTS_0") : std::vector(positions.size(), glm::vec4(1, 0, 0, 0));

        ModelData::Mesh mesh{.bindings = std::move(bindings), .texture = readTexture(primitive)};
        for (const auto& corner : elements(primitive.indices)) {
            const auto i = asIndex(corner.x, positions.size());
            // The index was checked against the positions only. The other lists may be shorter,
            // hence at().
            auto& vertex =
                mesh.vertices.emplace_back(positions[i], normals.at(i), texCoords.at(i), glm::uvec4(), weights.at(i));
            // All four slots are checked, even those of weight 0, so no vertex refers to a binding
            // that is not there.
            for (int slot = 0; slot < 4; ++slot)
                vertex.bindings[slot] = asIndex(joints.at(i)[slot], mesh.bindings.size());
        }
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || mesh.vertices.size() % 3 != 0)
            fail("a mesh is not made of triangles");
        if (!isSmooth)
            shadeFlat(mesh.vertices);
        return mesh;
    }

    // A mesh without a material, or whose material names no picture, gets one white pixel, so the
    // texture is never null.
    [[nodiscard]] std::shared_ptr<Texture> readTexture(const tinygltf::Primitive& primitive) const {
        const int index = primitive.material < 0
                              ? -1
                              : _file.materials.at(primitive.material).pbrMetallicRoughness.baseColorTexture.index;
        if (index < 0)
            return std::make_shared<Texture>(Image{1, 1, {white}});
        const auto& image = _file.images.at(_file.textures.at(index).source);
        return std::make_shared<Texture>(Image::decode(bytesOf(image.bufferView), "of its material"));
    }

    [[nodiscard]] ModelData::Channel readChannel(const tinygltf::AnimationChannel& source,
                                                 const tinygltf::AnimationSampler& sampler) const {
        using enum ModelData::Channel::Property;
        const std::map<std::string, ModelData::Channel::Property> properties{
            {"translation", Translation}, {"rotation", Rotation}, {"scale", Scale}};
        // The values keep the file's order: x, y, z, w for a rotation, and x, y, z, 0 for the
        // others.
        ModelData::Channel channel{
            _jointOfNode.at(source.target_node), properties.at(source.target_path), {}, elements(sampler.output)};
        for (const auto& time : elements(sampler.input))
            channel.times.push_back(time.x);
        // Cubic splines bring three values a key, so 10 keys with 30 values fail here. Two keys at
        // the same time pass.
        if (channel.times.size() != channel.values.size() || !std::ranges::is_sorted(channel.times))
            fail("an animation's keys are not linear ones in order");
        return channel;
    }

    tinygltf::Model _file;
    // From a node's index in the file to its joint's in _data. They differ, since joints are
    // numbered in the order of the walk.
    std::map<int, std::size_t> _jointOfNode;
    ModelData _data;
};

} // namespace

ModelData ModelData::read(std::string_view path) try {
    return Reader(parse(files().read(path, largestModel))).read();
} catch (const std::exception& error) {
    // Catches more than Error, since at() and substr() throw standard exceptions.
    fail("model {}: {}", path, error.what());
}

} // namespace engine
