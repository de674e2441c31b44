#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Time.hpp"
#include "platform/video/FFmpeg.hpp"

#include <stop_token>

namespace ruvid::platform {

/// Decodes the pictures or the sound of an MP4 file, which must outlive it. It reads only that memory, so a
/// file cannot make FFmpeg open anything else, and it decodes only what an ad is made of: H.264 pictures in
/// 8-bit 4:2:0, as every phone's player plays them, and AAC sound. A file of anything else is refused, as is
/// a picture larger than a phone's screen. Everything throws `VideoError`; a stop that is asked for ends the
/// reading at once.
class MovieTrack {
public:
    MovieTrack(ByteView file, AVMediaType type, std::stop_token stop = {});
    MovieTrack(const MovieTrack&) = delete;
    MovieTrack& operator=(const MovieTrack&) = delete;

    /// Whether the file has a track of that type.
    [[nodiscard]] bool exists() const { return m_stream != nullptr; }

    /// The next frame; null after the last.
    [[nodiscard]] AvHandle<AVFrame> decode();

    /// As the file states it.
    [[nodiscard]] Seconds length() const;

    /// When a frame begins, and how long it lasts.
    [[nodiscard]] Seconds timeOf(const AVFrame& frame) const;
    [[nodiscard]] Seconds frameDuration() const;

private:
    static int read(void* track, std::uint8_t* buffer, int size);
    static std::int64_t seek(void* track, std::int64_t offset, int origin);
    static int isStopped(void* track);

    void openContainer();
    void openDecoder(AVMediaType type);
    void checkPicture(const AVFrame& frame) const;
    void feedDecoder();

    const FFmpeg& m_av = ffmpeg();
    ByteView m_file;
    std::stop_token m_stop;
    std::int64_t m_offset = 0;
    AvHandle<AVIOContext> m_input;
    AvHandle<AVFormatContext> m_container;
    AvHandle<AVCodecContext> m_decoder;
    AvHandle<AVPacket> m_packet{m_av.av_packet_alloc()};
    const AVStream* m_stream = nullptr;
};

} // namespace ruvid::platform
