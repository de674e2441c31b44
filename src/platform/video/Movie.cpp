#include "platform/video/Movie.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>
#include <utility>

namespace ruvid::platform {

namespace {

constexpr int stereo = 2;

/// Ten minutes. The sound is decoded in one go, so a longer one is cut off there.
constexpr std::size_t mostSoundBytes = 600 * Sound::sampleRate * Sound::bytesPerFrame;

AvHandle<AVFrame> mixerFrame() {
    AvHandle<AVFrame> frame(ffmpeg().av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = Sound::sampleRate;
    frame->ch_layout = {
        .order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = stereo, .u = {.mask = AV_CH_LAYOUT_STEREO}};
    return frame;
}

} // namespace

Movie::Movie(Bytes file) : m_file(std::move(file)) {
    if (!m_picture)
        throw VideoError("The file holds no picture");
    m_nextPicture = m_pictures.decode();
}

Bytes Movie::decodeSound() const {
    const FFmpeg& av = ffmpeg();
    MovieTrack track(m_file, AVMEDIA_TYPE_AUDIO);
    const AvHandle<SwrContext> resampler(av.swr_alloc());

    Bytes samples;
    for (auto frame = track.decode(); frame && samples.size() < mostSoundBytes; frame = track.decode()) {
        const auto converted = mixerFrame();
        av.check(av.swr_convert_frame(resampler.get(), converted.get(), frame.get()));
        const std::size_t size = Sound::bytesPerFrame * converted->nb_samples;
        samples.insert(samples.end(), converted->data[0], converted->data[0] + size);
    }
    return samples;
}

bool Movie::advanceTo(Seconds time) {
    const Clock& clock = Clock::instance();
    const Microseconds stop = clock.monotonic() + longestAdvance;
    bool moved = false;
    while (m_nextPicture && m_pictures.timeOf(*m_nextPicture) <= time &&
           (!moved || clock.monotonic() < stop)) {
        m_picture = std::exchange(m_nextPicture, m_pictures.decode());
        moved = true;
    }
    return moved;
}

bool Movie::isOverAt(Seconds time) const {
    return !m_nextPicture && pictureAge(time) >= m_pictures.frameDuration();
}

Seconds Movie::pictureAge(Seconds time) const {
    return time - m_pictures.timeOf(*m_picture);
}

void Movie::paint(Bitmap& target) {
    const FFmpeg& av = ffmpeg();
    m_scaler.reset(av.sws_getCachedContext(m_scaler.release(), m_picture->width, m_picture->height,
                                           static_cast<AVPixelFormat>(m_picture->format), target.width(),
                                           target.height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                           nullptr));
    if (!m_scaler)
        throw VideoError("The picture cannot be converted");

    // The scaler writes past the end of a row, so it gets a padded frame of its own.
    if (!m_converted || m_converted->width != target.width() || m_converted->height != target.height())
        m_converted.reset(av.av_frame_alloc());
    av.check(av.sws_scale_frame(m_scaler.get(), m_converted.get(), m_picture.get()));
    const std::ptrdiff_t pitch = m_converted->linesize[0];
    for (int y = 0; y < target.height(); ++y)
        std::ranges::copy_n(m_converted->data[0] + y * pitch, target.row(y).size_bytes(),
                            reinterpret_cast<std::uint8_t*>(target.row(y).data()));
}

} // namespace ruvid::platform
