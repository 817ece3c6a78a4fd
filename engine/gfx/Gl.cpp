/*
 * Fills a table of GL entry points through SDL and keeps, for each thread, a pointer to the one in
 * use, which gl() hands out. A CurrentGl swaps its table in and puts the earlier one back, so
 * nested ones must end in reverse order. Only the address is kept, so the table must outlive its
 * CurrentGl.
 */
#include "engine/gfx/Gl.h"

#include "engine/core/Error.h"

#include <SDL_video.h>

#include <utility>

namespace engine {
namespace {

/// The driver keeps one current context for each thread, and this mirrors it.
thread_local const GlFunctions* current = nullptr;

} // namespace

GlFunctions GlFunctions::load(bool desktop) {
    GlFunctions functions;
    functions.desktop = desktop;
#define ENGINE_GL_LOAD(name, type)                                                                                     \
    functions.name = reinterpret_cast<PFNGL##type##PROC>(SDL_GL_GetProcAddress("gl" #name));                           \
    if (!functions.name)                                                                                               \
        fail("the OpenGL driver lacks gl" #name);
    // F(Clear, CLEAR), for one, looks up "glClear" and casts it to PFNGLCLEARPROC.
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return functions;
}

const GlFunctions& gl() {
    if (!current)
        fail("no OpenGL context is current");
    return *current;
}

CurrentGl::CurrentGl(const GlFunctions& functions) : _previous(std::exchange(current, &functions)) {}

CurrentGl::~CurrentGl() {
    current = _previous;
}

} // namespace engine
