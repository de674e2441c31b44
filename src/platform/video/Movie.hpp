#pragma once

#include "platform/graphics/Bitmap.hpp"
#include "platform/video/MovieTrack.hpp"

namespace ruvid::platform {

/// An MP4 file in memory, standing at one of its pictures. Everything throws `VideoError`.
class Movie {
public:
    /// An advance decodes pictures until it has taken this long, and always one that is due. The house ad's
    /// pictures (720 by 1280) take 2 ms each, so at two advances a second its 15 take 27 to 43 ms and it
    /// keeps its speed. A picture of 4096 square, the largest taken, takes 9 ms, and up to 35: a file of 1000
    /// such pictures that all show within a second holds each frame 55 ms, and 77 at most.
    static constexpr Milliseconds longestAdvance = 50ms;

    explicit Movie(Bytes file);

    /// The whole sound track, as `Sound::fromSamples` takes it. Empty when there is none.
    [[nodiscard]] Bytes decodeSound() const;

    /// Goes forward to the picture that shows at `time`, for `longestAdvance` at most, and tells whether that
    /// is another one.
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
