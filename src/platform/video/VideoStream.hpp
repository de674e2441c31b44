#pragma once

#include "platform/core/Signal.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/network/Request.hpp"
#include "platform/video/MovieDecoder.hpp"

#include <optional>

namespace ruvid::platform {

class Bitmap;
class Sound;
class SoundChannel;

/// Fetches an MP4 file and plays it once, with its sound, on the game's clock. It rests while the application
/// is in the background or its window is hidden, and stops when it is destroyed. Build it with `make`.
///
/// The file is opened and decoded beside the loop (`MovieDecoder`); the loop only takes the pictures that are
/// due. It always ends in exactly one of `ended` and `failed`.
class VideoStream : public Owner {
public:
    /// It fails when neither more of the file nor another picture has come for this long.
    static constexpr Milliseconds stallTimeout = 10s;

    /// The file is held whole. The house ad, 720 by 1280 at 30 pictures a second, takes 3.3 Mbit/s for its
    /// pictures and 0.13 for its sound; one of 30 s at the largest size, 1440 by 3200, with as many bits to
    /// each pixel, would take 62 MB.
    static constexpr std::size_t largestFile = std::size_t{64} << 20;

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
    bool receive(ByteView part);
    void onLoaded(Response& response);
    void onFrame(Seconds sinceLastFrame);
    void open(Seconds nextFrame);
    void advance(Seconds nextFrame);
    void pause();
    void resume();
    [[nodiscard]] static bool isInForeground();
    void close();
    void fail(const std::string& reason);
    [[nodiscard]] Microseconds position() const;

    std::string m_address;
    RequestId m_request{};
    Bytes m_file;
    bool m_isTooLarge = false;
    std::unique_ptr<MovieDecoder> m_decoder;
    std::optional<MovieDecoder::Opening> m_opening;
    std::shared_ptr<Sound> m_sound;
    std::shared_ptr<SoundChannel> m_channel;
    Seconds m_lastFrame{};
    Microseconds m_playedBefore{};
    std::optional<Microseconds> m_resumedAt;
    bool m_muted = false;
};

} // namespace ruvid::platform
