/*
 * Reads an MP4 held in memory through FFmpeg and decodes one of its tracks, frame by frame. The
 * constructor wires FFmpeg's input to the `read` and `seek` callbacks, then picks the track and
 * opens its decoder; `decode` afterwards draws frames and feeds packets in turn. The callbacks get
 * `this` as their context and share `m_offset`, the place in the file. Without a track of the
 * wanted type construction still succeeds, so `exists` must be asked before `length`, `timeOf` or
 * `frameDuration`, which read the stream.
 */
#include "platform/video/MovieTrack.hpp"

#include "platform/graphics/PhoneScreen.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ruvid::platform {

namespace {

constexpr int bufferSize = 32 << 10;

/// A picture of the largest size, in a file of 64 MB a second, decodes in 54 ms with one thread and in 30
/// with two, which keeps up with 30 pictures a second; the house ad's take 4.7 and 3.1 ms.
constexpr int decoderThreads = 2;

/// What an ad's tracks are in.
constexpr AVCodecID pictureCodec = AV_CODEC_ID_H264;
constexpr AVCodecID soundCodec = AV_CODEC_ID_AAC;

/// The decoder counts the pixels of a picture with its rows padded to 64.
constexpr std::int64_t mostPaddedPixels =
    PhoneScreen::mostPixels + std::int64_t{64} * PhoneScreen::longestSide;

/// 8-bit 4:2:0, in the range of television or in the full one.
constexpr std::array pictureFormats{AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P};

} // namespace

MovieTrack::MovieTrack(ByteView file, AVMediaType type, std::stop_token stop)
    : m_file(file), m_stop(std::move(stop)) {
    openContainer();
    openDecoder(type);
}

void MovieTrack::openContainer() {
    // FFmpeg may free this buffer and put another in its place, so it has to come from
    // `av_malloc`.
    auto* buffer = static_cast<std::uint8_t*>(m_av.av_malloc(bufferSize));
    m_input.reset(m_av.avio_alloc_context(buffer, bufferSize, /*write_flag=*/0, this, read, nullptr, seek));

    // Opening frees the context when it fails, so it gets an owner only afterwards.
    AVFormatContext* container = m_av.avformat_alloc_context();
    // Closing a container leaves an input that the caller supplied alone, so `m_input` owns it;
    // declared before `m_container`, it is also destroyed after it.
    container->pb = m_input.get();
    container->interrupt_callback = {.callback = isStopped, .opaque = this};
    // Naming the format keeps FFmpeg from probing the file and choosing another demuxer.
    m_av.check(m_av.avformat_open_input(&container, "", m_av.av_find_input_format("mp4"), nullptr));
    m_container.reset(container);
}

void MovieTrack::openDecoder(AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = m_av.av_find_best_stream(m_container.get(), type, -1, -1, &codec, 0);
    // A missing track is no error: `m_stream` stays null and `decode` gives null at once. Other
    // errors go through `check`.
    if (index == AVERROR_STREAM_NOT_FOUND)
        return;

    const AVStream* stream = m_container->streams[m_av.check(index)];
    const AVCodecParameters& track = *stream->codecpar;
    const AVCodecID wanted = type == AVMEDIA_TYPE_VIDEO ? pictureCodec : soundCodec;
    if (track.codec_id != wanted)
        throw VideoError(fmt::format("The file's {} are in {}, where an ad's are in {}",
                                     type == AVMEDIA_TYPE_VIDEO ? "pictures" : "sound",
                                     m_av.avcodec_get_name(track.codec_id), m_av.avcodec_get_name(wanted)));
    if (type == AVMEDIA_TYPE_VIDEO && !PhoneScreen::holds({track.width, track.height}))
        throw VideoError(
            fmt::format("The pictures are {} by {}, larger than a phone shows", track.width, track.height));

    m_stream = stream;
    m_decoder.reset(m_av.avcodec_alloc_context3(codec));
    m_av.check(m_av.avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar));
    // These must be set before `avcodec_open2`, which sets up the threads.
    m_decoder->thread_count = decoderThreads;
    m_decoder->max_pixels = mostPaddedPixels;
    m_av.check(m_av.avcodec_open2(m_decoder.get(), codec, nullptr));
}

AvHandle<AVFrame> MovieTrack::decode() {
    AvHandle<AVFrame> frame(m_av.av_frame_alloc());
    while (exists()) {
        const int status = m_av.avcodec_receive_frame(m_decoder.get(), frame.get());
        if (status == AVERROR_EOF)
            break;
        // The decoder wants more input. Several packets may go in before a frame comes out, as
        // pictures can be stored in another order than they are shown.
        if (status == AVERROR(EAGAIN)) {
            feedDecoder();
        } else if (m_av.check(status) == 0) {
            if (m_decoder->codec_type == AVMEDIA_TYPE_VIDEO)
                checkPicture(*frame);
            return frame;
        }
    }
    return nullptr;
}

// The track's header may say one thing and the pictures another.
void MovieTrack::checkPicture(const AVFrame& frame) const {
    const auto format = static_cast<AVPixelFormat>(frame.format);
    if (std::ranges::find(pictureFormats, format) == pictureFormats.end()) {
        const char* name = m_av.av_get_pix_fmt_name(format);
        throw VideoError(
            fmt::format("A picture is in {}, where an ad's are in 8-bit 4:2:0", name ? name : "?"));
    }
    if (!PhoneScreen::holds({frame.width, frame.height}))
        throw VideoError(
            fmt::format("A picture is {} by {}, larger than a phone shows", frame.width, frame.height));
}

void MovieTrack::feedDecoder() {
    int status = 0;
    do {
        // `av_read_frame` does not release what the packet held, so without this each turn would
        // leak the one before.
        m_av.av_packet_unref(m_packet.get());
        status = m_av.av_read_frame(m_container.get(), m_packet.get());
    } while (status >= 0 && m_packet->stream_index != m_stream->index);

    if (status != AVERROR_EOF)
        m_av.check(status);
    // A null packet marks the end: the decoder gives out the frames that it still holds, and then
    // `AVERROR_EOF`, at which `decode` stops.
    m_av.check(m_av.avcodec_send_packet(m_decoder.get(), status == AVERROR_EOF ? nullptr : m_packet.get()));
}

Seconds MovieTrack::length() const {
    return Seconds(static_cast<double>(m_stream->duration) * av_q2d(m_stream->time_base));
}

Seconds MovieTrack::timeOf(const AVFrame& frame) const {
    // Timestamps count in units of the stream's time base: 512 at 1/15360 is about 0.033 s.
    return Seconds(static_cast<double>(frame.best_effort_timestamp) * av_q2d(m_stream->time_base));
}

Seconds MovieTrack::frameDuration() const {
    const double rate = av_q2d(m_stream->avg_frame_rate);
    // An unknown rate may be 0/0, which gives NaN; that fails the comparison as 0 does, and the
    // result is 0.
    return Seconds(rate > 0 ? 1 / rate : 0);
}

int MovieTrack::read(void* track, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<MovieTrack*>(track);
    if (self.m_stop.stop_requested())
        return AVERROR_EXIT;
    // In a file of 100000 bytes, a read of 32768 at 98304 gets the last 1696. An offset past the
    // end makes the count negative, which reads as the end.
    const std::int64_t count = std::min<std::int64_t>(size, std::ssize(self.m_file) - self.m_offset);
    if (count <= 0)
        return AVERROR_EOF;
    std::ranges::copy(self.m_file.subspan(self.m_offset, count), buffer);
    self.m_offset += count;
    return static_cast<int>(count);
}

std::int64_t MovieTrack::seek(void* track, std::int64_t offset, int origin) {
    auto& self = *static_cast<MovieTrack*>(track);
    // FFmpeg asks for the file's size this way, and the offset must not move.
    if (origin == AVSEEK_SIZE)
        return std::ssize(self.m_file);
    if (origin != SEEK_SET || offset < 0)
        return AVERROR(EINVAL);
    return self.m_offset = offset;
}

int MovieTrack::isStopped(void* track) {
    return static_cast<MovieTrack*>(track)->m_stop.stop_requested() ? 1 : 0;
}

} // namespace ruvid::platform
