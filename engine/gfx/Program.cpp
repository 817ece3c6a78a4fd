/*
 * Builds shader programs from source and keeps them: the built-in ones in slots that are filled on
 * first use, the others in a map by name. Program::build compiles both stages, fixes the attribute
 * locations, links, and then looks up the projection and sets the start values. Everything that
 * touches GL goes through gl(), so a context must be current, also when a Program is destroyed.
 */
#include "engine/gfx/Program.h"

#include "engine/core/Error.h"
#include "engine/gfx/Gl.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view quadVertexSource = R"(
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    uniform mat4 u_projection;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * a_position;
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

/// High precision is the fast one for a software rasteriser, which converts to half floats and back for the others.
constexpr std::string_view quadFragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
)";

/// The shader ends with the program. One that does not compile makes the linking fail.
void attach(GLuint program, GLenum stage, std::string_view source) {
    const auto& gl = engine::gl();
    const GLuint shader = gl.CreateShader(stage);
    const std::string_view prelude = gl.shaderPrelude();
    // The prelude comes first because a #version line must precede everything else in a shader.
    // Lengths are passed along since a string_view need not end in a zero, and an empty one may
    // hold a null pointer, which the literal replaces.
    const std::array<const GLchar*, 2> texts{prelude.data(), source.empty() ? "" : source.data()};
    const std::array lengths{static_cast<GLint>(prelude.size()), static_cast<GLint>(source.size())};
    gl.ShaderSource(shader, texts.size(), texts.data(), lengths.data());
    gl.CompileShader(shader);
    gl.AttachShader(program, shader);
    gl.DeleteShader(shader);
}

std::shared_ptr<Program> quadProgram(std::string_view color) {
    // The doubled braces are fmt's escape for single ones: "v_color" gives void main() {
    // gl_FragColor = v_color; }.
    const auto fragmentSource = fmt::format("{}void main() {{ gl_FragColor = {}; }}", quadFragmentPrelude, color);
    auto program = Program::build(quadVertexSource, fragmentSource);
    if (!program)
        fail("the graphics driver cannot build the built-in shaders");
    return program;
}

} // namespace

std::shared_ptr<Program> Program::build(std::string_view vertexSource, std::string_view fragmentSource,
                                        std::span<const StartValue> startValues) {
    auto program = std::make_shared<Program>();
    const GLuint id = program->_id;
    attach(id, GL_VERTEX_SHADER, vertexSource);
    attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    // Bindings take effect only at the next link, so they stand before it. The same numbers in
    // each program let the renderer feed vertices without asking which program draws.
    gl().BindAttribLocation(id, Position, "a_position");
    gl().BindAttribLocation(id, TexCoord, "a_texCoord");
    gl().BindAttribLocation(id, Tint, "a_color");
    gl().LinkProgram(id);

    GLint linked = GL_FALSE;
    gl().GetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        return nullptr;
    // This is -1 for a program that does not use u_projection, and GL ignores writes to location
    // -1.
    program->_projection = gl().GetUniformLocation(id, "u_projection");
    for (const auto& [uniform, value] : startValues)
        program->setUniform(uniform, value);
    return program;
}

Program::Program() : _id(gl().CreateProgram()) {}

Program::~Program() {
    gl().DeleteProgram(_id);
}

// Leaves this program in use, since GL writes uniforms to the current one. A name that the program
// lacks is silently ignored.
void Program::setUniform(const char* name, float value) {
    gl().UseProgram(_id);
    gl().Uniform1f(gl().GetUniformLocation(_id, name), value);
}

void Program::use(const glm::mat4& projection) const {
    gl().UseProgram(_id);
    // glm stores matrices by column, as GL expects, so nothing is transposed.
    gl().UniformMatrix4fv(_projection, 1, GL_FALSE, &projection[0][0]);
}

const std::shared_ptr<Program>& ProgramCache::sprite() {
    return builtIn(_sprite, "texture2D(u_texture, v_texCoord) * v_color");
}

const std::shared_ptr<Program>& ProgramCache::builtIn(std::shared_ptr<Program>& program, std::string_view color) {
    if (!program) {
        program = quadProgram(color);
        _compilerLoaded = true;
    }
    return program;
}

// A program already held under that name is replaced.
void ProgramCache::add(std::string_view name, std::shared_ptr<Program> program) {
    _named[std::string(name)] = std::move(program);
    _compilerLoaded = true;
}

// The flag starts out true, so the first call releases the compiler even if nothing was added.
void ProgramCache::releaseCompiler() {
    if (std::exchange(_compilerLoaded, false))
        gl().ReleaseShaderCompiler();
}

std::shared_ptr<Program> ProgramCache::find(std::string_view name) const {
    const auto entry = _named.find(name);
    return entry == _named.end() ? nullptr : entry->second;
}

} // namespace engine
