#pragma once

// The OpenGL ES 2 names that the engine draws with. Only the engine's own sources, its tests and the benchmark include
// this, since it brings SDL's declarations of GL with it.
#define SDL_USE_BUILTIN_OPENGL_DEFINITIONS 1
#define GL_GLES_PROTOTYPES 0
#include <SDL_opengles2.h>

#include <string_view>

namespace engine {

/// The GL functions that the engine calls, each with its name and its type, for the table below.
#define ENGINE_GL_FUNCTIONS(F)                                                                                         \
    F(AttachShader, ATTACHSHADER)                                                                                      \
    F(BindAttribLocation, BINDATTRIBLOCATION)                                                                          \
    F(BindTexture, BINDTEXTURE)                                                                                        \
    F(BlendFunc, BLENDFUNC)                                                                                            \
    F(Clear, CLEAR)                                                                                                    \
    F(ClearColor, CLEARCOLOR)                                                                                          \
    F(CompileShader, COMPILESHADER)                                                                                    \
    F(CreateProgram, CREATEPROGRAM)                                                                                    \
    F(CreateShader, CREATESHADER)                                                                                      \
    F(DeleteProgram, DELETEPROGRAM)                                                                                    \
    F(DeleteShader, DELETESHADER)                                                                                      \
    F(DeleteTextures, DELETETEXTURES)                                                                                  \
    F(DepthMask, DEPTHMASK)                                                                                            \
    F(Disable, DISABLE)                                                                                                \
    F(DrawArrays, DRAWARRAYS)                                                                                          \
    F(Enable, ENABLE)                                                                                                  \
    F(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY)                                                                \
    F(Finish, FINISH)                                                                                                  \
    F(GenTextures, GENTEXTURES)                                                                                        \
    F(GetIntegerv, GETINTEGERV)                                                                                        \
    F(GetProgramiv, GETPROGRAMIV)                                                                                      \
    F(GetString, GETSTRING)                                                                                            \
    F(GetUniformLocation, GETUNIFORMLOCATION)                                                                          \
    F(LinkProgram, LINKPROGRAM)                                                                                        \
    F(PixelStorei, PIXELSTOREI)                                                                                        \
    F(ReadPixels, READPIXELS)                                                                                          \
    F(ReleaseShaderCompiler, RELEASESHADERCOMPILER)                                                                    \
    F(Scissor, SCISSOR)                                                                                                \
    F(ShaderSource, SHADERSOURCE)                                                                                      \
    F(TexImage2D, TEXIMAGE2D)                                                                                          \
    F(TexParameteri, TEXPARAMETERI)                                                                                    \
    F(TexSubImage2D, TEXSUBIMAGE2D)                                                                                    \
    F(Uniform1f, UNIFORM1F)                                                                                            \
    F(UniformMatrix4fv, UNIFORMMATRIX4FV)                                                                              \
    F(UseProgram, USEPROGRAM)                                                                                          \
    F(VertexAttribPointer, VERTEXATTRIBPOINTER)                                                                        \
    F(Viewport, VIEWPORT)

/// The entry points of one GL context, looked up by name when it is made, so that nothing links a GL library. A
/// desktop context with ES 2 compatibility serves as well as an ES 2 one: it only needs its shaders to say that they
/// are written in the ES shading language.
struct GlFunctions {
#define ENGINE_GL_MEMBER(name, type) PFNGL##type##PROC name = nullptr;
    ENGINE_GL_FUNCTIONS(ENGINE_GL_MEMBER)
#undef ENGINE_GL_MEMBER

    /// A desktop GL rather than OpenGL ES.
    bool desktop = false;

    /// Through SDL, whose context is current. A missing entry point is an Error.
    [[nodiscard]] static GlFunctions load(bool desktop);
    /// What a shader's source begins with in this context.
    [[nodiscard]] std::string_view shaderPrelude() const {
        return desktop ? "#version 100\n" : "";
    }
};

/// The table of the context that is current on this thread. Calling it without one is an Error.
[[nodiscard]] const GlFunctions& gl();

/// Makes a context's table the current one while it lives, as the context itself is.
class CurrentGl {
public:
    explicit CurrentGl(const GlFunctions& functions);
    CurrentGl(const CurrentGl&) = delete;
    CurrentGl& operator=(const CurrentGl&) = delete;
    ~CurrentGl();

private:
    const GlFunctions* _previous;
};

} // namespace engine
