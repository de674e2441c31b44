#pragma once

#include "platform/graphics/Bitmap.hpp"
#include "platform/video/MovieTrack.hpp"

namespace ruvid::platform {

/// An MP4 file in memory, standing at one of its pictures. Everything throws `VideoError`.
class Movie {
public:
    explicit Movie(Bytes file);

    /// The whole sound track, as `Sound::fromSamples` takes it. Empty when there is none.
    [[nodiscard]] Bytes decodeSound() const;

    /// Goes forward to the picture that shows at `time`, by a few pictures at most, and tells whether that is
    /// another one.
    bool advanceTo(Seconds time);

    [[nodiscard]] Seconds length() const { return m_pictures.length(); }
    [[nodiscard]] bool isOverAt(Seconds time) const;

    /// How long the picture has been showing at `time`.
    [[nodiscard]] Seconds pictureAge(Seconds time) const;

    [[nodiscard]] Size size() const { return {m_picture->width, m_picture->height}; }

    /// Stretches the picture over `target`.
    void paint(Bitmap& target);

private:
    Bytes m_file;
    MovieTrack m_pictures{m_file, AVMEDIA_TYPE_VIDEO};
    AvHandle<AVFrame> m_picture = m_pictures.decode();
    AvHandle<AVFrame> m_nextPicture;
    AvHandle<AVFrame> m_converted;
    AvHandle<SwsContext> m_scaler;
};

} // namespace ruvid::platform
