/*
 * Publishes shader sources as text for programs to be built from. The vertex source hands
 * position, colour and texture coordinate on, and both kinds of fragment source read its
 * v_texCoord, so that name must match in all of them.
 */
#include "src/Public/ShaderCustom.h"

#include "engine/core/Format.h"

namespace brenvale {

namespace {

constexpr const char* vertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// The %s takes one row of `tints`. An opaque texel with red 0.5, blue 0.3 and no green gives,
// under "1, 1, 0.5", the colour (0.8, 0.8, 0.4); full green gives white.
constexpr const char* tintSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 tint = (texel.r + texel.b) * vec3(%s);
    vec3 color = mix(tint, vec3(1.0), texel.g + 1.0 - texel.a);
    gl_FragColor = texel.a * vec4(color, texel.a);
})";

// A tint's place here is its index in GL_FSH_TRAIN, so reordering changes which tint an index
// selects.
constexpr const char* tints[] = {
    "1, 1, 0.5", "0.5, 0.1, 0.5", "1, 0.5, 0.5",        "0.5, 1, 1",     "0, 0.5, 1",
    "1, 0, 1",   "1, 0.5, 0.25",  "0.5, 0.5, 1",        "1, 0.5, 0",     "0.611, 0.2, 0.478",
    "1, 1, 1",   "1, 0, 0",       "0.466, 0.835, 0.65", "0.65, 0.65, 1",
};

// Uniforms start at zero in GL, and a zero scale blanks the output, hence the start values. With 1
// and 2, a grey of 0.2 becomes 0.2 × 1.2 × 2 = 0.48.
constexpr const char* lightSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float intensity_offset;
uniform float intensity_scale;
varying vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float grey = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    gl_FragColor = texel * (grey + intensity_offset) * intensity_scale;
})";

} // namespace

ShaderCustom::ShaderCustom() {
    std::vector<std::string> tintSources;
    for (const char* tint : tints)
        tintSources.push_back(formatText(tintSource, tint));

    GL_VSH_TRAIN.publish(std::string(vertexSource));
    GL_FSH_TRAIN.publish(std::move(tintSources));
    GL_FSH_LIGHT.publish(std::string(lightSource));
}

} // namespace brenvale
