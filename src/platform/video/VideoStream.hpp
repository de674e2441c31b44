#pragma once

#include "platform/core/Signal.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/network/Request.hpp"

#include <optional>

namespace ruvid::platform {

class Bitmap;
class Movie;
class Sound;
class SoundChannel;

/// Fetches an MP4 file and plays it once, with its sound, on the game's clock. It rests while the application
/// is in the background or its window is hidden, and stops when it is destroyed. Build it with `make`.
///
/// It always ends in exactly one of `ended` and `failed`.
class VideoStream : public Owner {
public:
    /// It fails when neither more of the file nor another picture has come for this long.
    static constexpr Milliseconds stallTimeout = 10s;

    explicit VideoStream(std::string address);
    ~VideoStream() override;

    /// Empty until the first picture.
    [[nodiscard]] Size size() const;

    /// Nothing until the first picture, and nothing after the last.
    [[nodiscard]] Seconds timeLeft() const;

    /// Stretches the current picture over `target`.
    void paint(Bitmap& target);

    /// A muted video's sound plays on unheard, so that it is in step with the pictures when it is heard
    /// again.
    void setMuted(bool muted);

    Signal<> pictureChanged;
    Signal<> ended;
    Signal<const std::string&> failed;

private:
    void onCreate() override;
    void onLoaded(Response& response);
    void onFrame();
    void pause();
    void resume();
    [[nodiscard]] static bool isInForeground();
    void close();
    void fail(const std::string& reason);
    [[nodiscard]] Microseconds position() const;

    std::string m_address;
    RequestId m_request{};
    std::unique_ptr<Movie> m_movie;
    std::shared_ptr<Sound> m_sound;
    std::shared_ptr<SoundChannel> m_channel;
    Microseconds m_playedBefore{};
    std::optional<Microseconds> m_resumedAt;
    bool m_muted = false;
};

} // namespace ruvid::platform
