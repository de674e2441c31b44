/*
 * Decodes a movie held in memory into sound samples and RGBA pictures. The member initializers
 * open the picture track and decode its first frame, which fixes the size for `paint` and is then
 * the first that `decodePicture` hands out. Sound is read through a track of its own, so it does
 * not move the pictures on.
 */
#include "platform/video/Movie.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ruvid::platform {

namespace {

constexpr int stereo = 2;

constexpr std::size_t mostSoundBytes = Movie::longestSound / 1s * Sound::sampleRate * Sound::bytesPerFrame;

// Only the format is set: with no buffer given, the resampler allocates one for each converted
// frame.
AvHandle<AVFrame> mixerFrame() {
    AvHandle<AVFrame> frame(ffmpeg().av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = Sound::sampleRate;
    frame->ch_layout = {
        .order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = stereo, .u = {.mask = AV_CH_LAYOUT_STEREO}};
    return frame;
}

} // namespace

Movie::Movie(Bytes file, std::stop_token stop) : m_file(std::move(file)), m_stop(std::move(stop)) {
    // `m_first` is already decoded here, as members are initialized in the order of their
    // declaration, the file's bytes before the track that reads them.
    if (!m_first)
        throw VideoError("The file holds no picture");
    m_size = {m_first->width, m_first->height};
}

Bytes Movie::decodeSound() const {
    const FFmpeg& av = ffmpeg();
    MovieTrack track(m_file, AVMEDIA_TYPE_AUDIO, m_stop);
    const AvHandle<SwrContext> resampler(av.swr_alloc());

    Bytes samples;
    for (auto frame = track.decode(); frame && samples.size() < mostSoundBytes; frame = track.decode()) {
        const auto converted = mixerFrame();
        // The resampler was allocated without settings; the first conversion takes them from the
        // two frames.
        av.check(av.swr_convert_frame(resampler.get(), converted.get(), frame.get()));
        // Cuts the last piece to the room left: with 1000 bytes free and 4096 converted, 1000 are
        // kept.
        const std::size_t size = std::min<std::size_t>(Sound::bytesPerFrame * converted->nb_samples,
                                                       mostSoundBytes - samples.size());
        samples.insert(samples.end(), converted->data[0], converted->data[0] + size);
    }
    return samples;
}

AvHandle<AVFrame> Movie::decodePicture() {
    // The move leaves `m_first` null, so later calls go on to the track.
    return m_first ? std::move(m_first) : m_pictures.decode();
}

void Movie::paint(const AVFrame& picture, Bitmap& target) {
    const FFmpeg& av = ffmpeg();
    const int width = toInt32(m_size.width);
    const int height = toInt32(m_size.height);
    // The call takes over the old context and either reuses it or frees it, so the handle must let
    // go first. A picture of another size gets a new context that scales it to the movie's size.
    m_scaler.reset(av.sws_getCachedContext(m_scaler.release(), picture.width, picture.height,
                                           static_cast<AVPixelFormat>(picture.format), width, height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        throw VideoError("The picture cannot be converted");

    // The scaler writes past the end of a row, so it gets a padded frame of its own.
    if (!m_converted)
        m_converted.reset(av.av_frame_alloc());
    // The scaler allocates the empty frame's buffer on the first call.
    av.check(av.sws_scale_frame(m_scaler.get(), m_converted.get(), &picture));
    if (target.size() != m_size)
        target = Bitmap(width, height);
    const std::ptrdiff_t pitch = m_converted->linesize[0];
    // Copied row by row because the pitch may exceed the pixels: 100 RGBA pixels fill 400 bytes,
    // and any padding after them is skipped.
    for (int y = 0; y < height; ++y)
        std::memcpy(target.row(y).data(), m_converted->data[0] + y * pitch, target.row(y).size_bytes());
}

} // namespace ruvid::platform
