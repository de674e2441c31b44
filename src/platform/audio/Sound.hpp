#pragma once

#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/Signal.hpp"

#include <string>

namespace ruvid::platform {

class Recording;

/// Something to play, any number of times. A sound that cannot be loaded, decoded or held is silent, and so
/// is every sound on a device without a sound card.
class Sound : public Owner {
public:
    enum class Kind {
        /// Decoded once, and played on many channels at a time. At most its first ten minutes are kept.
        Effect,

        /// Decoded while it plays. Only one music is heard at a time: the one started last.
        Music,
    };

    /// What `fromSamples` takes: signed 16-bit samples, left and right in turn.
    static constexpr int sampleRate = 44100;

    /// The bytes of one sample of each side.
    static constexpr std::int64_t bytesPerFrame = 2 * sizeof(std::int16_t);

    /// Starts loading an MP3 file. It can be played at once, and is heard when it has arrived.
    [[nodiscard]] static std::shared_ptr<Sound> load(const std::string& address, Kind kind);

    [[nodiscard]] static std::shared_ptr<Sound> decode(Bytes file, Kind kind);
    [[nodiscard]] static std::shared_ptr<Sound> fromSamples(Bytes samples);

    Sound();
    ~Sound() override;

    /// The sound plays to its end whether or not the channel is kept.
    std::shared_ptr<SoundChannel> play(Playback playback = {});

    [[nodiscard]] bool isLoading() const { return m_loading; }

    /// Zero while it is loading, and for a silent sound.
    [[nodiscard]] Milliseconds length() const;

private:
    friend class SoundChannel;

    void take(Bytes file, Kind kind, std::string_view name);

    bool m_loading = false;
    Signal<> m_arrived;
    std::unique_ptr<Recording> m_recording;
};

} // namespace ruvid::platform
