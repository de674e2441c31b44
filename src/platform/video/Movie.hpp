#pragma once

#include "platform/graphics/Bitmap.hpp"
#include "platform/video/MovieTrack.hpp"

namespace ruvid::platform {

/// An MP4 file in memory, read from its start: its sound whole, then its pictures one by one, each turned
/// into the colours of a `Bitmap` at the size of the first. `MovieDecoder` reads it on a thread of its own.
/// Everything throws `VideoError`.
class Movie {
public:
    /// The most of the sound that is kept, 21 MB; the rest is cut off. An ad of the stores lasts 30 s at
    /// most, and the house ad 5 s.
    static constexpr Milliseconds longestSound = 120s;

    Movie(Bytes file, std::stop_token stop);

    /// The sound track, as `Sound::fromSamples` takes it. Empty when there is none.
    [[nodiscard]] Bytes decodeSound() const;

    /// The next picture, as the decoder gives it; null after the last.
    [[nodiscard]] AvHandle<AVFrame> decodePicture();

    [[nodiscard]] Seconds timeOf(const AVFrame& picture) const { return m_pictures.timeOf(picture); }
    [[nodiscard]] Seconds frameDuration() const { return m_pictures.frameDuration(); }
    [[nodiscard]] Seconds length() const { return m_pictures.length(); }

    /// That of the first picture, which all are shown at.
    [[nodiscard]] Size size() const { return m_size; }

    /// Turns `picture` into colours in `target`, which is made of the movie's size where it is not.
    void paint(const AVFrame& picture, Bitmap& target);

private:
    Bytes m_file;
    std::stop_token m_stop;
    MovieTrack m_pictures{m_file, AVMEDIA_TYPE_VIDEO, m_stop};
    AvHandle<AVFrame> m_first = m_pictures.decode();
    Size m_size;
    AvHandle<AVFrame> m_converted;
    AvHandle<SwsContext> m_scaler;
};

} // namespace ruvid::platform
