#include "engine/gfx/pngjpeg/Formats.h"

#include <png.h>

#include <cstring>
#include <string_view>

namespace engine {
namespace {

/// libpng keeps no chunk larger than this in memory, nor more of them than the next.
constexpr std::size_t largestKeptChunk = 64 << 10;
constexpr unsigned mostKeptChunks = 16;
/// The two chunks of a cut picture, which libpng keeps as they are.
constexpr png_byte cutChunks[] = "vpAg\0oFFs";

/// What libpng's callbacks reach: the file and how far it has been read, and what they say.
struct PngFile {
    std::string_view bytes;
    std::size_t at = 0;
    /// A side of the header's was beyond the limit that libpng was given.
    bool beyondTheLimit = false;
    char failure[256] = {};
};

PngFile& fileOf(png_structp png, bool ofErrors) {
    return *static_cast<PngFile*>(ofErrors ? png_get_error_ptr(png) : png_get_io_ptr(png));
}

/// A chunk that claims more than the file holds is an error here, so that libpng never reads one again and again.
void readBytes(png_structp png, png_bytep into, std::size_t count) {
    PngFile& file = fileOf(png, false);
    if (count > file.bytes.size() - file.at)
        png_error(png, "the file ends inside a chunk");
    std::memcpy(into, file.bytes.data() + file.at, count);
    file.at += count;
}

[[noreturn]] void stop(png_structp png, png_const_charp message) {
    PngFile& file = fileOf(png, true);
    std::strncpy(file.failure, message, sizeof file.failure - 1);
    png_longjmp(png, 1);
}

void warn(png_structp png, png_const_charp message) {
    if (std::strstr(message, "exceeds user limit") != nullptr)
        fileOf(png, true).beyondTheLimit = true;
}

/// Ends libpng's objects. The functions below that call libpng keep no object with a destructor, since an error
/// leaves them through a long jump.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    Reader() = default;
    ~Reader() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

/// Reads up to the pixel data: the header, and of the other chunks only the cut's two, which are kept as they are.
/// libpng refuses a side longer than the bound's itself.
bool readHeader(Reader& reader, std::size_t longestSide) {
    if (setjmp(png_jmpbuf(reader.png)))
        return false;
    const auto side = static_cast<png_uint_32>(longestSide);
    png_set_user_limits(reader.png, side, side);
    png_set_chunk_malloc_max(reader.png, largestKeptChunk);
    png_set_chunk_cache_max(reader.png, mostKeptChunks);
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_ALWAYS, cutChunks, 2);
    png_read_info(reader.png, reader.info);
    return true;
}

/// Decodes every pixel into four bytes, and reads on to the file's end.
bool readPixels(Reader& reader, png_bytep pixels) {
    if (setjmp(png_jmpbuf(reader.png)))
        return false;
    png_set_expand(reader.png);
    png_set_strip_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    png_set_add_alpha(reader.png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(reader.png);
    png_read_update_info(reader.png, reader.info);
    const std::size_t width = png_get_image_width(reader.png, reader.info);
    if (png_get_rowbytes(reader.png, reader.info) != width * 4)
        png_error(reader.png, "pixels that do not become four bytes");
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 row = 0; row < height; ++row)
            png_read_row(reader.png, pixels + row * width * 4, nullptr);
    png_read_end(reader.png, nullptr);
    return true;
}

float signedNumber(const png_byte* field) {
    const auto number = std::uint32_t{field[0]} << 24 | std::uint32_t{field[1]} << 16 | std::uint32_t{field[2]} << 8 |
                        std::uint32_t{field[3]};
    return static_cast<float>(static_cast<std::int32_t>(number));
}

/// The last `vpAg` and `oFFs` before the pixel data that are given in pixels.
void readCut(const Reader& reader, DecodedPicture& picture) {
    png_unknown_chunkp chunks = nullptr;
    const int count = png_get_unknown_chunks(reader.png, reader.info, &chunks);
    for (int index = 0; index < count; ++index) {
        const png_unknown_chunk& chunk = chunks[index];
        constexpr std::size_t inPixels = 9;
        if (chunk.size != inPixels || chunk.data[8] != 0 || (chunk.location & PNG_AFTER_IDAT) != 0)
            continue;
        const Vec2 numbers{signedNumber(chunk.data), signedNumber(chunk.data + 4)};
        const std::string_view name(reinterpret_cast<const char*>(chunk.name), 4);
        (name == "vpAg" ? picture.canvas : picture.offset) = numbers;
    }
}

} // namespace

void decodePng(std::string_view bytes, const PictureBound& bound, DecodedPicture& picture) {
    PngFile file{bytes};
    Reader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &file, stop, warn);
    if (reader.png != nullptr)
        reader.info = png_create_info_struct(reader.png);
    if (reader.info == nullptr) {
        picture.failure = "out of memory";
        return;
    }
    png_set_read_fn(reader.png, &file, readBytes);
    if (!readHeader(reader, bound.longestSide)) {
        if (file.beyondTheLimit)
            picture.outcome = DecodedPicture::Outcome::tooLong;
        picture.failure = file.failure;
        return;
    }
    picture.width = png_get_image_width(reader.png, reader.info);
    picture.height = png_get_image_height(reader.png, reader.info);
    if (!admits(bound, picture))
        return;
    readCut(reader, picture);
    picture.pixels.resize(picture.width * picture.height);
    if (!readPixels(reader, reinterpret_cast<png_bytep>(picture.pixels.data()))) {
        picture.failure = file.failure;
        return;
    }
    picture.outcome = DecodedPicture::Outcome::decoded;
}

} // namespace engine
