#include "engine/gfx/pngjpeg/Formats.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

/// A progressive file may hold a scan for each bit of each coefficient, and each scan goes over the whole picture
/// again; a file of many more scans than any encoder writes is refused as it reaches the next.
constexpr int mostScans = 64;
/// What libjpeg may allocate besides the pixels: enough for the coefficients of a progressive picture at the bound.
constexpr long mostMemory = 160L << 20;

/// What libjpeg's callbacks reach: its error manager first, so that a pointer to it is one to the whole.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char failure[JMSG_LENGTH_MAX];
};

[[noreturn]] void stopWith(j_common_ptr jpeg, const char* failure) {
    auto& errors = *reinterpret_cast<JpegErrors*>(jpeg->err);
    std::strncpy(errors.failure, failure, sizeof errors.failure - 1);
    std::longjmp(errors.jump, 1);
}

[[noreturn]] void stop(j_common_ptr jpeg) {
    char failure[JMSG_LENGTH_MAX] = {};
    jpeg->err->format_message(jpeg, failure);
    stopWith(jpeg, failure);
}

/// A warning is of damage that libjpeg would make up pixels for, or skip: such a file is refused as well.
void tell(j_common_ptr jpeg, int level) {
    if (level < 0)
        stop(jpeg);
}

void countScans(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > mostScans)
        stopWith(jpeg, "more scans than a picture needs");
}

// The source is the whole file. Where libjpeg wants more than it holds, the file is cut off: no end is made up.
void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

boolean readPast(j_decompress_ptr jpeg) {
    stopWith(reinterpret_cast<j_common_ptr>(jpeg), "the file ends inside its picture");
}

void skip(j_decompress_ptr jpeg, long count) {
    if (count <= 0)
        return;
    if (static_cast<unsigned long>(count) > jpeg->src->bytes_in_buffer)
        readPast(jpeg);
    jpeg->src->next_input_byte += count;
    jpeg->src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

/// Ends libjpeg's object. The functions below that call libjpeg keep no object with a destructor, since an error
/// leaves them through a long jump.
struct Reader {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    Reader() = default;
    ~Reader() { jpeg_destroy_decompress(&jpeg); }
};

/// Reads the header up to the first scan, and the sides that the decoding will have.
bool readHeader(Reader& reader) {
    if (setjmp(reader.errors.jump))
        return false;
    jpeg_create_decompress(&reader.jpeg);
    reader.jpeg.mem->max_memory_to_use = mostMemory;
    reader.jpeg.src = &reader.source;
    reader.jpeg.progress = &reader.progress;
    jpeg_read_header(&reader.jpeg, TRUE);
    reader.jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&reader.jpeg);
    return true;
}

/// Decodes every pixel into four bytes, and reads on to the file's end.
bool readPixels(Reader& reader, JSAMPLE* pixels) {
    if (setjmp(reader.errors.jump))
        return false;
    jpeg_decompress_struct& jpeg = reader.jpeg;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = pixels + std::size_t{jpeg.output_scanline} * jpeg.output_width * 4;
        if (jpeg_read_scanlines(&jpeg, &row, 1) != 1)
            stopWith(reinterpret_cast<j_common_ptr>(&jpeg), "a row that does not come");
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

} // namespace

void decodeJpeg(std::string_view bytes, const PictureBound& bound, DecodedPicture& picture) {
    Reader reader;
    reader.jpeg.err = jpeg_std_error(&reader.errors.manager);
    reader.errors.manager.error_exit = stop;
    reader.errors.manager.emit_message = tell;
    reader.source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
    reader.source.bytes_in_buffer = bytes.size();
    reader.source.init_source = startSource;
    reader.source.fill_input_buffer = readPast;
    reader.source.skip_input_data = skip;
    reader.source.resync_to_restart = jpeg_resync_to_restart;
    reader.source.term_source = endSource;
    reader.progress.progress_monitor = countScans;
    if (!readHeader(reader)) {
        picture.failure = reader.errors.failure;
        return;
    }
    const jpeg_decompress_struct& jpeg = reader.jpeg;
    picture.width = jpeg.image_width;
    picture.height = jpeg.image_height;
    if (!admits(bound, picture))
        return;
    const bool colours = jpeg.jpeg_color_space == JCS_YCbCr || jpeg.jpeg_color_space == JCS_RGB;
    if (!(jpeg.num_components == 1 && jpeg.jpeg_color_space == JCS_GRAYSCALE) &&
        !(jpeg.num_components == 3 && colours)) {
        picture.failure = "colours that are neither grey nor red, green and blue";
        return;
    }
    if (jpeg.output_width != jpeg.image_width || jpeg.output_height != jpeg.image_height ||
        jpeg.out_color_components != 4) {
        picture.failure = "a decoding of other sides than the header's";
        return;
    }
    picture.pixels.resize(picture.width * picture.height);
    if (!readPixels(reader, reinterpret_cast<JSAMPLE*>(picture.pixels.data()))) {
        picture.failure = reader.errors.failure;
        return;
    }
    picture.outcome = DecodedPicture::Outcome::decoded;
}

} // namespace engine
