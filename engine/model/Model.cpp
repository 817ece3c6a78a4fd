/*
 * Animates and draws a skinned model on the CPU. Each draw rebuilds the joints' matrices from
 * their rest pose and the animation's current time, blends them for each vertex, bakes the light
 * into the vertex colours and hands the renderer one mesh at a time. The time is unset until
 * looped playing starts, and without it the model stands in its rest pose.
 */
#include "engine/model/Model.h"

#include "engine/gfx/Image.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Needs at least one key, with times ascending. For times 0, 1, 3 at second 2, `later` is 2, so
// keys 1 and 2 are mixed half and half. Before the first key or after the last, both indices meet
// and that key holds.
void apply(const ModelData::Channel& channel, float seconds, ModelData::Pose& pose) {
    const auto& times = channel.times;
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    const auto from = std::max<std::size_t>(later, 1) - 1, to = std::min(later, times.size() - 1);
    const float share = from == to ? 0 : (seconds - times[from]) / (times[to] - times[from]);
    const glm::vec4 a = channel.values[from], b = channel.values[to];

    using enum ModelData::Channel::Property;
    switch (channel.property) {
    case Translation: pose.translation = glm::mix(a, b, share); break;
    case Rotation: pose.rotation = glm::slerp(glm::quat(a.w, a), glm::quat(b.w, b), share); break;
    case Scale: pose.scale = glm::mix(a, b, share); break;
    }
}

Color lightOn(glm::vec3 normal) {
    constexpr glm::vec3 towardsLight{-0.4f, 0.6f, 0.693f};
    constexpr glm::vec3 warmShadow{150, 135, 140};
    const float facing = glm::dot(glm::normalize(normal), towardsLight);
    // Runs from about -0.2 facing away to 1.1 facing the light, hence the limits below. A normal
    // of no length makes this NaN, which fails the test above zero and gets the shadow colour.
    const float share = 0.45f + 0.65f * facing;
    const glm::u8vec3 light = share > 0 ? glm::mix(warmShadow, glm::vec3(255), std::min(share, 1.0f)) : warmShadow;
    return {light.r, light.g, light.b};
}

} // namespace

void Model::setTexture(std::string_view imagePath) {
    for (auto& mesh : _data.meshes)
        mesh.texture = textures().load(imagePath);
}

void Model::playLooped() {
    _seconds = 0;
    advanceEveryFrame();
}

void Model::advance(Duration elapsed) {
    float length = 0;
    for (const auto& channel : _data.animation)
        length = std::max(length, channel.times.back());
    // An animation whose keys all lie at 0 has no length, and fmod by 0 would make the time NaN.
    if (length > 0)
        _seconds = std::fmod(*_seconds + toSeconds(elapsed), length);
}

void Model::pose(const glm::mat4& root) {
    _poses.clear();
    for (const auto& joint : _data.joints)
        _poses.push_back(joint.rest);
    if (_seconds)
        for (const auto& channel : _data.animation)
            apply(channel, *_seconds, _poses[channel.joint]);

    _jointToWorld.clear();
    // A parent's matrix is read while the list is still being filled, so parents must come before
    // their children in the joints.
    for (std::size_t index = 0; index < _poses.size(); ++index) {
        const auto& [translation, rotation, scale] = _poses[index];
        const auto parent = _data.joints[index].parent;
        const auto moved = glm::translate(parent ? _jointToWorld[*parent] : root, translation);
        _jointToWorld.push_back(glm::scale(moved * glm::mat4_cast(rotation), scale));
    }
}

void Model::draw(Renderer& renderer, const Transform& toWorld, Color tint) {
    // Depth has no axis in the flat transform, so it is scaled by the length of the x axis: a
    // model drawn twice as wide is also twice as deep.
    const glm::mat4 placed{glm::vec4(toWorld.xAxis, 0, 0), glm::vec4(toWorld.yAxis, 0, 0),
                           glm::vec4(0, 0, glm::length(toWorld.xAxis), 0),
                           glm::vec4(toWorld.origin, position3D().z, 1)};
    pose(placed * glm::mat4_cast(glm::quat(glm::radians(_rotation3D))));

    for (const auto& mesh : _data.meshes) {
        _bindingToWorld.clear();
        for (const auto& binding : mesh.bindings)
            _bindingToWorld.push_back(_jointToWorld[binding.joint] * binding.inverseBind);
        _vertices.clear();
        for (const auto& vertex : mesh.vertices) {
            glm::mat4 skin(0);
            for (int slot = 0; slot < 4; ++slot)
                if (vertex.weights[slot] != 0)
                    skin += _bindingToWorld[vertex.bindings[slot]] * vertex.weights[slot];
            // The 0 keeps the joints' translation out of the normal; lightOn takes out its length.
            const Color light = lightOn(skin * glm::vec4(vertex.normal, 0));
            _vertices.push_back({skin * glm::vec4(vertex.position, 1), vertex.texCoord, premultiplied(light * tint)});
        }
        renderer.drawInSpace(_vertices, *mesh.texture, Renderer::Surface::Solid);
    }
}

} // namespace engine
