#pragma once

#include <glm/fwd.hpp>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A linked shader program. Its sources may use the attributes a_position (already in world space), a_texCoord and
/// a_color, and the uniforms u_projection and u_texture, declaring those that they use.
class Program {
public:
    enum Attribute : unsigned { Position, TexCoord, Tint };

    /// What a uniform holds until it is set, since GLSL ES allows no initial value in the source.
    struct StartValue {
        const char* uniform;
        float value;
    };

    /// Null when the sources do not compile or link.
    [[nodiscard]] static std::shared_ptr<Program> build(std::string_view vertexSource, std::string_view fragmentSource,
                                                        std::span<const StartValue> startValues = {});

    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void setUniform(const char* name, float value);
    /// Makes it the program that draws.
    void use(const glm::mat4& projection) const;

private:
    unsigned _id;
    int _projection = -1;
};

/// The built-in programs, each built when it is first asked for, and the game's own by name.
class ProgramCache {
public:
    void add(std::string_view name, std::shared_ptr<Program> program);
    /// Lets the driver free its shader compiler, which holds several megabytes while it is loaded, if a program has
    /// been added since the last call. A program built later loads it again. Called once a frame.
    void releaseCompiler();
    [[nodiscard]] std::shared_ptr<Program> find(std::string_view name) const;
    /// The built-in program of ordinary textured sprites.
    [[nodiscard]] const std::shared_ptr<Program>& sprite();
    /// Draws a texture as it is, which is less work for each pixel.
    [[nodiscard]] const Program& untinted() { return *builtIn(_untinted, "texture2D(u_texture, v_texCoord)"); }
    /// Draws the colour alone.
    [[nodiscard]] const Program& flat() { return *builtIn(_flat, "v_color"); }

private:
    /// A built-in program colours each pixel with that expression.
    const std::shared_ptr<Program>& builtIn(std::shared_ptr<Program>& program, std::string_view color);

    std::shared_ptr<Program> _sprite;
    std::shared_ptr<Program> _untinted;
    std::shared_ptr<Program> _flat;
    std::map<std::string, std::shared_ptr<Program>, std::less<>> _named;
    bool _compilerLoaded = true;
};

[[nodiscard]] ProgramCache& programs();

} // namespace engine
