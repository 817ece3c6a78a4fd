/*
 * Decodes a PNG or JPEG held in memory through SDL_image into four-byte pixels, or else leaves
 * SDL's message in `failure` and the picture untouched.
 */
#include "engine/core/Handle.h"
#include "engine/gfx/PictureDecoder.h"

#include <SDL_image.h>

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

extern "C" void decodePicture(std::string_view bytes, bool isPng, Image& picture, std::string& failure) {
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
    // RGBA32 means the bytes red, green, blue, alpha in that order on any machine, whatever the
    // file held.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Null after a failed conversion as well as after a failed decoding.
    if (!surface) {
        failure = SDL_GetError();
        return;
    }
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(surface->pixels);
    picture.width = surface->w;
    picture.height = surface->h;
    picture.pixels.assign(first, first + surface->w * surface->h);
}

} // namespace engine
