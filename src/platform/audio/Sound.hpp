#pragma once

#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/core/Signal.hpp"

#include <string>

namespace ruvid::platform {

class Recording;
class SoundDecoding;

/// Something to play, any number of times. Its file is decoded beside the loop, and it plays once that is
/// done, as it does once a file that it loads has arrived. A sound that cannot be loaded, decoded or held is
/// silent, and so is every sound on a device without a sound card.
class Sound : public Owner {
public:
    enum class Kind {
        /// Decoded once, and played on many channels at a time. At most its first ten minutes are kept.
        Effect,

        /// Decoded while it plays. Only one music is heard at a time: the one started last. At most its first
        /// hour is played.
        Music,
    };

    /// What `fromSamples` takes: signed 16-bit samples, left and right in turn.
    static constexpr int sampleRate = 44100;

    /// The bytes of one sample of each side.
    static constexpr std::int64_t bytesPerFrame = 2 * sizeof(std::int16_t);

    /// The longest file that a load takes: ten minutes, all that an effect keeps, at 320 kbit/s, the highest
    /// rate of MP3's layer III, where the game's longest, a music of 77 s, is 1.2 MB. A longer one is
    /// refused as a damaged one is, as soon as it is known to pass it: letting go of a file held whole costs
    /// the game's thread in proportion to its length, 35 to 54 ms for the download's 256 MB in the release
    /// build, where a file at this bound holds no turn longer than 0.2 ms.
    static constexpr std::size_t largestFile = 24'000'000;

    /// Starts loading an MP3 file. It can be played at once, and is heard when it has arrived and been
    /// decoded.
    [[nodiscard]] static std::shared_ptr<Sound> load(const std::string& address, Kind kind);

    /// Starts decoding an MP3 file. It can be played at once, and is heard when it has been decoded.
    [[nodiscard]] static std::shared_ptr<Sound> decode(Bytes file, Kind kind);
    [[nodiscard]] static std::shared_ptr<Sound> fromSamples(Bytes samples);

    Sound();
    ~Sound() override;

    /// The sound plays to its end whether or not the channel is kept.
    std::shared_ptr<SoundChannel> play(Playback playback = {});

    /// Also while its file is decoded.
    [[nodiscard]] bool isLoading() const { return m_loading; }

    /// Zero while it is loading, and for a silent sound.
    [[nodiscard]] Milliseconds length() const;

private:
    friend class SoundChannel;

    void take(Bytes file, Kind kind, std::string name);
    void lookAtDecoding();
    void arrive();

    bool m_loading = false;
    Signal<> m_arrived;
    std::unique_ptr<SoundDecoding> m_decoding;
    TimerId m_polling{};
    /// For the report of a file that fails.
    std::string m_name;
    std::unique_ptr<Recording> m_recording;
};

} // namespace ruvid::platform
