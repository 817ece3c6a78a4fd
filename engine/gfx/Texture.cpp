/*
 * Uploads decoded pictures to the GL, describes the parts of them that sprites show, and keeps one
 * shared texture for each file. The cache and its prefetched pictures both go by a file's full
 * path. Reading and decoding may run in the background, but the GL is called only from direct
 * calls and from the completions that background jobs return. A prefetch stops at the decoded
 * picture, which a later load collects and uploads.
 */
#include "engine/gfx/Texture.h"

#include "engine/core/Error.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// Null when the worker could not decode it, or has given up on it with the engine's end.
std::shared_ptr<const Image> decodedBefore(const std::shared_future<std::shared_ptr<const Image>>& decoding) {
    // Waits if the worker is still busy. A job that is dropped before it sets its promise destroys
    // it, and the wait then ends in a future_error.
    try {
        return decoding.get();
    } catch (const std::future_error&) {
        return nullptr;
    }
}

// 17, the distance between neighbouring four-bit values once they are spread over 0 to 255. So 136
// = 8 * 17 survives the packing, while 128 does not, and a single such channel keeps the whole
// picture at eight bits.
constexpr int fourBitStep = 255 / 15;
/// Some twenty times the largest picture file that the game ships. What it decodes to is bounded by its sides.
constexpr std::uintmax_t largestPictureFile = 4 << 20;

/// Such a picture loses nothing in sixteen bits a pixel, which halve what the GL keeps of it.
bool fitsInFourBits(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Color pixel) {
        return pixel.r % fourBitStep == 0 && pixel.g % fourBitStep == 0 && pixel.b % fourBitStep == 0 &&
               pixel.a % fourBitStep == 0;
    });
}

std::vector<std::uint16_t> inFourBits(const Image& image) {
    std::vector<std::uint16_t> packed(image.pixels.size());
    std::ranges::transform(image.pixels, packed.begin(), [](Color pixel) {
        // Red goes into the highest four bits and alpha into the lowest, as
        // GL_UNSIGNED_SHORT_4_4_4_4 reads them: (255, 136, 0, 255) becomes 0xF80F.
        return static_cast<std::uint16_t>(pixel.r / fourBitStep << 12 | pixel.g / fourBitStep << 8 |
                                          pixel.b / fourBitStep << 4 | pixel.a / fourBitStep);
    });
    return packed;
}

/// A picture that the card does not take would leave the texture empty.
void checkSides(const Image& image) {
    if (const int largest = Texture::largestSide(); std::max(image.width, image.height) > largest)
        fail("{} x {} pixels, and the graphics card takes at most {} a side", image.width, image.height, largest);
}

} // namespace

int Texture::largestSide() {
    // Stays 0 if the query sets nothing, and checkSides then refuses any picture that has pixels.
    GLint largest = 0;
    gl().GetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

Texture::Texture(const Image& image) {
    // Ahead of GenTextures, though update checks again: the destructor does not run for a
    // constructor that throws, so a texture name made by then would never be deleted.
    checkSides(image);
    gl().GenTextures(1, &_id);
    update(image);
    // Acts on the bound texture, which is this one since update bound it. Clamping keeps smooth
    // sampling at one edge from mixing in the opposite edge.
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    gl().DeleteTextures(1, &_id);
}

// The texture keeps its GL name, so whoever shares it shows the new picture. Frames made earlier
// keep the rectangle, canvas and offset that they copied.
void Texture::update(const Image& image) {
    checkSides(image);
    bind();
    const Vec2 size(image.width, image.height);
    const Color* pixels = image.pixels.data();
    const bool inSixteenBits = fitsInFourBits(image);
    const std::vector<std::uint16_t> packed = inSixteenBits ? inFourBits(image) : std::vector<std::uint16_t>();
    const GLenum type = inSixteenBits ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
    const void* data = inSixteenBits ? static_cast<const void*>(packed.data()) : pixels;
    // Rows of sixteen-bit pixels come without padding.
    gl().PixelStorei(GL_UNPACK_ALIGNMENT, 2);
    if (size == _size && inSixteenBits == _inSixteenBits)
        gl().TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, type, data);
    else
        gl().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, type, data);
    // Recorded for the next update, which may overwrite the storage in place only if both size and
    // format still match.
    _size = size;
    _inSixteenBits = inSixteenBits;
    _canvas = image.canvas;
    _offset = image.offset;
    _opaque = std::all_of(pixels, pixels + image.pixels.size(), [](Color pixel) { return pixel.a == 255; });
}

// Counts the pixels as they were handed over: 512 x 512 are 512 KiB in sixteen bits and twice that
// otherwise.
std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) *
           (_inSixteenBits ? sizeof(std::uint16_t) : sizeof(Color));
}

void Texture::bind(bool onPixels) const {
    gl().BindTexture(GL_TEXTURE_2D, _id);
    // Set at each binding, since one texture may be drawn now on whole pixels and now scaled. It
    // also replaces the GL's default minifying filter, which expects mipmaps that are not made
    // here.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        gl().TexParameteri(GL_TEXTURE_2D, filter, _smooth && !onPixels ? GL_LINEAR : GL_NEAREST);
}

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    // Read before the return, whose first initializer moves the pointer away.
    const Rect rect{{}, texture->size()};
    const Vec2 canvas = texture->canvas(), offset = texture->offset();
    return {std::move(texture), rect, canvas, offset};
}

Rect SpriteFrame::placeIn(Vec2 area) const {
    if (canvas == Vec2())
        return {{}, area};
    // The offset runs down from the canvas's top, the result up from the area's bottom. On a
    // canvas of 100 x 100, a part of 40 x 20 at offset (10, 30) has 100 - 30 - 20 = 50 below it;
    // an area of 200 x 200 doubles this to 80 x 40 at (20, 100).
    const Vec2 scale = area / canvas;
    return {Vec2(offset.x, canvas.y - offset.y - rect.size.y) * scale, rect.size * scale};
}

SpriteFrame SpriteFrame::part(std::shared_ptr<Texture> texture, const Rect& rect) {
    const Rect all{{}, texture->size()};
    // The size needs its own test, since a rectangle of negative size can have both corners inside
    // the image.
    if (rect.size.x <= 0 || rect.size.y <= 0 || !all.contains(rect.origin) || !all.contains(rect.end()))
        fail("{} x {} pixels at ({}, {}) are no part of the image", rect.size.x, rect.size.y, rect.origin.x,
             rect.origin.y);
    return {std::move(texture), rect};
}

std::shared_ptr<Texture> TextureCache::load(std::string_view path) {
    const auto file = files().fullPath(path);
    if (!file)
        fail("image {}: no such file", path);
    if (auto texture = find(*file))
        return texture;
    const auto start = std::chrono::steady_clock::now();
    // Stays null without a prefetch or after a failed one. The picture is then decoded here, so
    // that the caller gets the error itself. Extracting the entry also frees the decoded pixels
    // when this returns.
    std::shared_ptr<const Image> prefetched;
    if (auto pending = _prefetched.extract(*file))
        prefetched = decodedBefore(pending.mapped());
    // Two calls, since one conditional expression would copy what the worker decoded.
    auto texture = prefetched ? keep(*file, *prefetched)
                              : keep(*file, Image::decode(readFile(pathOf(*file), largestPictureFile), path));
    // Includes any wait for the worker. Textures found in the cache returned earlier and add
    // nothing.
    _loading += std::chrono::steady_clock::now() - start;
    return texture;
}

std::shared_ptr<Texture> TextureCache::add(std::string_view path, const Image& image) {
    const auto file = files().fullPath(path);
    if (!file)
        fail("image {}: no such file", path);
    return keep(*file, image);
}

void TextureCache::prefetch(std::string_view path) {
    const auto file = files().fullPath(path);
    if (!file || find(*file) || _prefetched.contains(*file))
        return;
    // Shared, because a promise cannot be copied and a lambda that owned one could not be either.
    auto decoded = std::make_shared<std::promise<std::shared_ptr<const Image>>>();
    _prefetched.emplace(*file, decoded->get_future().share());
    mainQueue().inBackground(_prefetching, [decoded, file = *file] {
        try {
            decoded->set_value(
                std::make_shared<const Image>(Image::decode(readFile(pathOf(file), largestPictureFile), file)));
        } catch (const Error&) {
            decoded->set_value(nullptr);
        }
        // Empty, as nothing is left to run: the result waits in the future until load asks for it.
        return MainQueue::Completion();
    });
}

void TextureCache::loadAsync(std::string_view path, Owner owner, std::function<void(std::shared_ptr<Texture>)> done) {
    const auto file = files().fullPath(path);
    if (auto texture = file ? find(*file) : nullptr; texture || !file) {
        // Even a texture at hand, or the null for a missing file, reaches the caller through the
        // queue, as it would after decoding.
        mainQueue().post(std::move(owner), [done = std::move(done), texture] { done(texture); });
        return;
    }
    auto decode = [this, file = *file, done = std::move(done)]() mutable -> MainQueue::Completion {
        try {
            auto image = Image::decode(readFile(pathOf(file), largestPictureFile), file);
            return [this, file, image = std::move(image), done = std::move(done)] {
                // Only the upload is timed, not the decoding in the background.
                const auto start = std::chrono::steady_clock::now();
                auto texture = keep(file, image);
                _loading += std::chrono::steady_clock::now() - start;
                done(std::move(texture));
            };
        } catch (const Error&) {
            // The callback is still whole here, since it is moved into the other completion only
            // after decoding has succeeded.
            return [done = std::move(done)] { done(nullptr); };
        }
    };
    mainQueue().inBackground(std::move(owner), std::move(decode));
}

void TextureCache::removeUnused() {
    // A count of one is the cache's own hold, so no frame or other owner has the texture.
    if (std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0)
        // A driver may keep what the last frame drew until it draws again. A clear, which no frame shows, lets go of
        // those pictures now, so that the memory is free for the next ones.
        gl().Clear(GL_COLOR_BUFFER_BIT);
}

std::string TextureCache::describe() const {
    std::string lines;
    std::size_t total = 0;
    for (const auto& [file, texture] : _textures) {
        const Vec2 size = texture->size();
        // The count leaves out the cache's own hold, so 0 marks what removeUnused would drop.
        lines += fmt::format("{}: {} x {}, {:.0f} KiB, {} in use\n", file, size.x, size.y,
                             static_cast<double>(texture->bytes()) / 1024, texture.use_count() - 1);
        total += texture->bytes();
    }
    return lines + fmt::format("{} textures, {:.2f} MiB", _textures.size(), static_cast<double>(total) / (1 << 20));
}

std::vector<TextureCache::Held> TextureCache::held() const {
    std::vector<Held> held;
    for (const auto& [file, texture] : _textures)
        held.push_back({file, texture->bytes()});
    return held;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& file) const {
    const auto entry = _textures.find(file);
    return entry == _textures.end() ? nullptr : entry->second;
}

std::shared_ptr<Texture> TextureCache::keep(const std::string& file, const Image& image) {
    // Adds an empty entry if there is none. A texture already there wins and the image is ignored,
    // as when two background loads of one file both finish.
    auto& texture = _textures[file];
    if (!texture)
        try {
            texture = std::make_shared<Texture>(image);
        } catch (const Error& error) {
            // An empty entry must not stay behind, because describe and held follow every pointer
            // in the map. The reference above is dead from here on.
            _textures.erase(file);
            fail("image {}: {}", file, error.what());
        }
    return texture;
}

} // namespace engine
