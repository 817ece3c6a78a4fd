#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/model/ModelData.h"
#include "engine/model/Node3D.h"

namespace engine {

/// A textured figure from a model file, lit from the upper left.
class Model : public Node3D {
public:
    explicit Model(std::string_view path) : _data(ModelData::read(path)) {}

    /// For all of its meshes.
    void setTexture(std::string_view imagePath);
    /// Degrees about x, y and z, each counter-clockwise as seen from the axis's positive end.
    [[nodiscard]] glm::vec3 rotation3D() const { return _rotation3D; }
    void setRotation3D(glm::vec3 degrees) { _rotation3D = degrees; }
    /// Repeats the file's animation for ever. Without one the model stands still.
    void playLooped();

private:
    void advance(Duration elapsed) override;
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;
    void pose(const glm::mat4& root);

    ModelData _data;
    glm::vec3 _rotation3D{};
    std::optional<float> _seconds;
    std::vector<ModelData::Pose> _poses;
    std::vector<glm::mat4> _jointToWorld;
    std::vector<glm::mat4> _bindingToWorld;
    std::vector<Renderer::SpaceVertex> _vertices;
};

} // namespace engine
