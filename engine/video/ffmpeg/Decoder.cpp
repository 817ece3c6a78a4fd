/*
 * Decodes an MP4's pictures one ahead of the clock, and its whole sound in one go, with FFmpeg. A
 * Stream reads packets of one kind and yields frames until the end or the first damage; the
 * decoder keeps one Stream for pictures and opens another for the sound, so neither moves the
 * other's place in the file. advanceTo chooses the picture that is due, and takePicture converts
 * it to RGBA.
 */
#include "engine/core/Handle.h"
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr int mostPixels = 4096 * 2304;
constexpr int longestSoundSeconds = 300;
constexpr int stereo = 2;

/// FFmpeg's functions end an object through the address of its pointer.
template <class T, void (*end)(T**)>
void endByAddress(T* object) {
    end(&object);
}

template <class T, void (*end)(T**)>
using Owned = Handle<T, endByAddress<T, end>>;

using Frame = Owned<AVFrame, av_frame_free>;

/// The frames of a file's picture or sound, in order.
class Stream {
public:
    Stream(const std::string& path, AVMediaType type) {
        // Content may be downloaded, so it is read as MP4 only, and never as a list that names further files.
        AVFormatContext* file = nullptr;
        // The prefix keeps a path with a colon from being read as another protocol. A failed open
        // leaves nothing to close, and without a codec next returns null at once.
        if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0)
            return;
        _file.reset(file);
        const AVCodec* codec = nullptr;
        if (avformat_find_stream_info(file, nullptr) < 0 ||
            (_index = av_find_best_stream(file, type, -1, -1, &codec, 0)) < 0)
            return;
        _codec.reset(avcodec_alloc_context3(codec));
        // Set before the codec opens, so that FFmpeg itself refuses larger pictures; fits checks
        // the bound again on each frame.
        _codec->max_pixels = mostPixels;
        if (avcodec_parameters_to_context(_codec.get(), file->streams[_index]->codecpar) < 0 ||
            avcodec_open2(_codec.get(), codec, nullptr) < 0)
            _codec.reset();
    }

    /// Null at the end, and from the first damage on. A picture beyond the bound, or of other sides than the first,
    /// whose sides the player keeps, is damage too.
    [[nodiscard]] Frame next() {
        // Receives until a frame comes. EAGAIN means that the codec wants another packet; any
        // other failure, the end included, drops the codec, so that every later call returns null
        // too.
        Frame frame(av_frame_alloc());
        while (_codec) {
            const int result = avcodec_receive_frame(_codec.get(), frame.get());
            if (result == 0 && fits(*frame))
                return frame;
            if (result == 0)
                break;
            if (result != AVERROR(EAGAIN) || !feed())
                _codec.reset();
        }
        _codec.reset();
        return nullptr;
    }

    [[nodiscard]] double secondsOf(const AVFrame& frame) const {
        // Timestamps count in the stream's own unit: 512 at a time base of 1/12800 is 0.04
        // seconds.
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(_file->streams[_index]->time_base);
    }

private:
    bool fits(const AVFrame& frame) {
        if (_codec->codec_type != AVMEDIA_TYPE_VIDEO)
            return true;
        if (_sides.first == 0)
            _sides = {frame.width, frame.height};
        // The product is taken in 64 bits, since two large sides would overflow an int before they
        // could be compared.
        return frame.width > 0 && frame.height > 0 && std::int64_t{frame.width} * frame.height <= mostPixels &&
               std::pair(frame.width, frame.height) == _sides;
    }

    bool feed() {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        while (av_read_frame(_file.get(), packet.get()) >= 0) {
            if (packet->stream_index == _index)
                return avcodec_send_packet(_codec.get(), packet.get()) >= 0;
            // Packets of other streams are released here, before the packet is used for the next
            // read.
            av_packet_unref(packet.get());
        }
        // A null packet tells the codec that the input has ended, and it then gives out the frames
        // it still holds back.
        return avcodec_send_packet(_codec.get(), nullptr) >= 0;
    }

    Owned<AVFormatContext, avformat_close_input> _file;
    Owned<AVCodecContext, avcodec_free_context> _codec;
    int _index = -1;
    std::pair<int, int> _sides{};
};

class Decoder : public VideoDecoder {
public:
    // The members are initialised in the order of their declaration, which must stay path, stream,
    // first picture, as each needs the one before. With no first picture the width stays 0, by
    // which openVideo knows a file that cannot be played.
    explicit Decoder(std::string path)
        : _path(std::move(path)), _pictures(_path, AVMEDIA_TYPE_VIDEO), _coming(_pictures.next()) {
        if (_coming) {
            _width = _coming->width;
            _height = _coming->height;
        }
    }

    int width() const override { return _width; }
    int height() const override { return _height; }

    std::vector<std::int16_t> sound(int sampleRate) override {
        Stream stream(_path, AVMEDIA_TYPE_AUDIO);
        const Owned<SwrContext, swr_free> converter(swr_alloc());
        std::vector<std::int16_t> samples;
        while (const auto frame = stream.next()) {
            const Frame converted(av_frame_alloc());
            av_channel_layout_default(&converted->ch_layout, stereo);
            converted->format = AV_SAMPLE_FMT_S16;
            converted->sample_rate = sampleRate;
            // The converter is never set up by hand: the first call configures it from the two
            // frames. An error or too long a sound ends the loop, and what came before is kept.
            if (swr_convert_frame(converter.get(), converted.get(), frame.get()) < 0 ||
                std::ssize(samples) > longestSoundSeconds * sampleRate * stereo)
                break;
            const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
            // nb_samples counts each channel once, so 1024 of them are 2048 interleaved values.
            samples.insert(samples.end(), first, first + converted->nb_samples * stereo);
        }
        return samples;
    }

    bool advanceTo(double seconds) override {
        // With pictures at 0, 0.04 and 0.08 and a time of 0.05, the one at 0.04 becomes due, the
        // one at 0 is dropped unseen, and the one at 0.08 waits.
        while (_coming && _pictures.secondsOf(*_coming) <= seconds)
            _due = std::exchange(_coming, _pictures.next());
        return _coming != nullptr;
    }

    bool takePicture(std::uint8_t* pixels) override {
        // Taking the frame out makes a second call return false until advanceTo finds another.
        const auto frame = std::move(_due);
        if (!frame)
            return false;
        // The call returns the same context when nothing has changed, and otherwise frees it and
        // makes a new one, so the handle must let go of it first.
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame->width, frame->height,
                                           static_cast<AVPixelFormat>(frame->format), _width, _height, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler may write past the end of a row, so it gets a padded frame of its own.
        const Frame converted(av_frame_alloc());
        if (!_scaler || sws_scale_frame(_scaler.get(), converted.get(), frame.get()) < 0)
            return false;
        // The frame's rows may be padded and the caller's are not, so they are copied one by one.
        for (int row = 0; row < _height; ++row)
            std::copy_n(converted->data[0] + row * converted->linesize[0], _width * 4, pixels + row * _width * 4);
        return true;
    }

private:
    std::string _path;
    Stream _pictures;
    Frame _coming;
    Frame _due;
    Handle<SwsContext, sws_freeContext> _scaler;
    int _width = 0;
    int _height = 0;
};

} // namespace

// C linkage keeps the name plain, as the player looks it up by that name at run time.
extern "C" void openVideo(const char* path, std::unique_ptr<VideoDecoder>& decoder) {
    av_log_set_level(AV_LOG_QUIET);
    decoder = std::make_unique<Decoder>(path);
    if (decoder->width() == 0)
        decoder.reset();
}

} // namespace engine
