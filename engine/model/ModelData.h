#pragma once

#include "engine/gfx/Texture.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

namespace engine {

/// What a model file holds, checked so that every index in it is sound.
struct ModelData {
    struct Pose {
        glm::vec3 translation{};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };

    struct Joint {
        std::optional<std::size_t> parent;
        Pose rest;
    };

    /// Moves vertices with a joint, from the place where they are stored.
    struct Binding {
        std::size_t joint;
        glm::mat4 inverseBind{1};
    };

    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        Vec2 texCoord;
        glm::uvec4 bindings{};
        glm::vec4 weights{1, 0, 0, 0};
    };

    /// A mesh without a skin has the one binding to its own joint.
    struct Mesh {
        /// Three to a triangle.
        std::vector<Vertex> vertices;
        std::vector<Binding> bindings;
        std::shared_ptr<Texture> texture;
    };

    struct Channel {
        enum class Property { Translation, Rotation, Scale };

        std::size_t joint;
        Property property;
        /// Ascending, with a value each.
        std::vector<float> times;
        std::vector<glm::vec4> values;
    };

    /// A parent stands before its children.
    std::vector<Joint> joints;
    std::vector<Mesh> meshes;
    /// The file's first animation, if it has one.
    std::vector<Channel> animation;

    /// Reads binary glTF. A file that is missing or damaged is an Error that names it.
    [[nodiscard]] static ModelData read(std::string_view path);
};

} // namespace engine
