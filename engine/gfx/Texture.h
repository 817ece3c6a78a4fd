#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Time.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image;

/// A picture on the graphics card, with premultiplied alpha.
class Texture {
public:
    explicit Texture(const Image& image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The longest side of a picture that the graphics card takes.
    [[nodiscard]] static int largestSide();

    /// Replaces the picture, with one of any size that the card takes. One whose every channel is a multiple of 17,
    /// which four bits hold exactly, is kept in sixteen bits a pixel.
    void update(const Image& image);
    /// In pixels.
    [[nodiscard]] Vec2 size() const { return _size; }
    /// Those of the picture that it was cut from, if it was.
    [[nodiscard]] Vec2 canvas() const { return _canvas; }
    [[nodiscard]] Vec2 offset() const { return _offset; }
    [[nodiscard]] bool isOpaque() const { return _opaque; }
    /// What the picture takes on the graphics card.
    [[nodiscard]] std::size_t bytes() const;
    /// Linear filtering, which is the default.
    void setSmooth(bool smooth) { _smooth = smooth; }
    /// Texels that fall exactly on pixels look the same without filtering, which is cheaper.
    void bind(bool onPixels = false) const;

private:
    unsigned _id = 0;
    Vec2 _size{};
    Vec2 _canvas{};
    Vec2 _offset{};
    bool _opaque = false;
    bool _inSixteenBits = false;
    bool _smooth = true;
};

/// A rectangle of a texture, in pixels from its top left corner. A frame that was cut out of a larger picture stands
/// for all of it, and shows its rectangle where it lay.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
    /// Zero where the rectangle is the whole picture.
    Vec2 canvas{};
    /// The rectangle's place on the canvas, from its top left corner.
    Vec2 offset{};

    [[nodiscard]] Vec2 wholeSize() const { return canvas == Vec2() ? rect.size : canvas; }
    /// What the rectangle covers of an area, y up, that shows the whole picture.
    [[nodiscard]] Rect placeIn(Vec2 area) const;

    [[nodiscard]] static SpriteFrame whole(std::shared_ptr<Texture> texture);
    /// A rectangle that leaves the texture is an Error.
    [[nodiscard]] static SpriteFrame part(std::shared_ptr<Texture> texture, const Rect& rect);
    bool operator==(const SpriteFrame&) const = default;
};

/// Textures by the file that their path resolves to, so that a file which comes to shadow another is loaded anew.
class TextureCache {
public:
    /// An image that is missing or malformed is an Error that names it.
    std::shared_ptr<Texture> load(std::string_view path);
    /// Takes a picture of that file which was decoded already, so that it is not decoded again.
    std::shared_ptr<Texture> add(std::string_view path, const Image& image);
    /// Starts decoding that picture on a worker for a load that will soon ask for it, which then takes what the worker
    /// decoded instead of decoding it again. What the worker cannot decode is left to that load, which names the fault.
    void prefetch(std::string_view path);
    /// Decodes off the main thread and always answers on a later frame, with null when the image does not load.
    void loadAsync(std::string_view path, Owner owner, std::function<void(std::shared_ptr<Texture>)> done);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    /// Forgets them all. Whoever holds one keeps it.
    void clear() {
        _textures.clear();
        _prefetched.clear();
    }
    /// One line a texture, and the total.
    [[nodiscard]] std::string describe() const;

    struct Held {
        std::string file;
        std::size_t bytes;
    };
    [[nodiscard]] std::vector<Held> held() const;
    /// The time that the main thread spent reading, decoding and uploading pictures so far.
    [[nodiscard]] Duration loadingTime() const { return _loading; }

private:
    [[nodiscard]] std::shared_ptr<Texture> find(const std::string& file) const;
    std::shared_ptr<Texture> keep(const std::string& file, const Image& image);

    std::map<std::string, std::shared_ptr<Texture>> _textures;
    /// By file; null where the worker could not decode it.
    std::map<std::string, std::shared_future<std::shared_ptr<const Image>>> _prefetched;
    Lifetime _prefetching;
    Duration _loading{};
};

[[nodiscard]] TextureCache& textures();

} // namespace engine
