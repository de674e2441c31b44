#include "platform/video/MovieTrack.hpp"

#include <algorithm>

namespace ruvid::platform {

namespace {

constexpr int bufferSize = 32 << 10;

/// Keeps most of the decoding off the game's thread.
constexpr int decoderThreads = 2;

constexpr std::int64_t mostPixels = 4096 * 4096;

} // namespace

MovieTrack::MovieTrack(ByteView file, AVMediaType type) : m_file(file) {
    openContainer();
    openDecoder(type);
}

void MovieTrack::openContainer() {
    auto* buffer = static_cast<std::uint8_t*>(m_av.av_malloc(bufferSize));
    m_input.reset(m_av.avio_alloc_context(buffer, bufferSize, /*write_flag=*/0, this, read, nullptr, seek));

    // Opening frees the context when it fails, so it gets an owner only afterwards.
    AVFormatContext* container = m_av.avformat_alloc_context();
    container->pb = m_input.get();
    m_av.check(m_av.avformat_open_input(&container, "", m_av.av_find_input_format("mp4"), nullptr));
    m_container.reset(container);
}

void MovieTrack::openDecoder(AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = m_av.av_find_best_stream(m_container.get(), type, -1, -1, &codec, 0);
    if (index == AVERROR_STREAM_NOT_FOUND)
        return;

    m_stream = m_container->streams[m_av.check(index)];
    m_decoder.reset(m_av.avcodec_alloc_context3(codec));
    m_av.check(m_av.avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar));
    m_decoder->thread_count = decoderThreads;
    m_decoder->max_pixels = mostPixels;
    m_av.check(m_av.avcodec_open2(m_decoder.get(), codec, nullptr));
}

AvHandle<AVFrame> MovieTrack::decode() {
    AvHandle<AVFrame> frame(m_av.av_frame_alloc());
    while (exists()) {
        const int status = m_av.avcodec_receive_frame(m_decoder.get(), frame.get());
        if (status == AVERROR_EOF)
            break;
        if (status == AVERROR(EAGAIN))
            feedDecoder();
        else if (m_av.check(status) == 0)
            return frame;
    }
    return nullptr;
}

void MovieTrack::feedDecoder() {
    int status = 0;
    do {
        m_av.av_packet_unref(m_packet.get());
        status = m_av.av_read_frame(m_container.get(), m_packet.get());
    } while (status >= 0 && m_packet->stream_index != m_stream->index);

    if (status != AVERROR_EOF)
        m_av.check(status);
    m_av.check(m_av.avcodec_send_packet(m_decoder.get(), status == AVERROR_EOF ? nullptr : m_packet.get()));
}

Seconds MovieTrack::length() const {
    return Seconds(static_cast<double>(m_stream->duration) * av_q2d(m_stream->time_base));
}

Seconds MovieTrack::timeOf(const AVFrame& frame) const {
    return Seconds(static_cast<double>(frame.best_effort_timestamp) * av_q2d(m_stream->time_base));
}

Seconds MovieTrack::frameDuration() const {
    const double rate = av_q2d(m_stream->avg_frame_rate);
    return Seconds(rate > 0 ? 1 / rate : 0);
}

int MovieTrack::read(void* track, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<MovieTrack*>(track);
    const std::int64_t count = std::min<std::int64_t>(size, std::ssize(self.m_file) - self.m_offset);
    if (count <= 0)
        return AVERROR_EOF;
    std::ranges::copy(self.m_file.subspan(self.m_offset, count), buffer);
    self.m_offset += count;
    return static_cast<int>(count);
}

std::int64_t MovieTrack::seek(void* track, std::int64_t offset, int origin) {
    auto& self = *static_cast<MovieTrack*>(track);
    if (origin == AVSEEK_SIZE)
        return std::ssize(self.m_file);
    if (origin != SEEK_SET || offset < 0)
        return AVERROR(EINVAL);
    return self.m_offset = offset;
}

} // namespace ruvid::platform
