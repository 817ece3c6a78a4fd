#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// A linked shader program. Its sources may use the attributes a_position (already in world space), a_texCoord and
/// a_color, and the uniforms u_projection and u_texture, declaring those that they use.
class Program {
public:
    /// Null when the sources do not compile or link.
    [[nodiscard]] static std::shared_ptr<Program> build(std::string_view vertexSource, std::string_view fragmentSource);

    void setUniform(const char* name, float value);
};

class ProgramCache {
public:
    void add(std::string_view name, std::shared_ptr<Program> program);
    [[nodiscard]] std::shared_ptr<Program> find(std::string_view name) const;
    /// The built-in program of ordinary textured sprites.
    [[nodiscard]] std::shared_ptr<Program> sprite() const;
};

[[nodiscard]] ProgramCache& programs();

} // namespace engine
