#pragma once

#include "platform/core/Owner.hpp"
#include "platform/core/Time.hpp"

#include <optional>

namespace ruvid::platform {

class Sound;
class Voice;

struct Playback {
    /// Where to begin. A place at or past the end begins at the start.
    Milliseconds start{};

    /// How often to play again after the first time.
    int loops = 0;

    /// From 0 to 1.
    double volume = 1;
};

/// One play of a sound. Its position and its end follow the samples that the sound card has taken where the
/// mixer counts them, as it does for music, and else the game's clock.
class SoundChannel : public Owner {
public:
    SoundChannel(std::shared_ptr<Sound> sound, Playback playback);
    ~SoundChannel() override;

    /// True from the play, also while the sound is still loading, until its end or `stop`.
    [[nodiscard]] bool isPlaying() const;

    /// The place in the sound that is heard now, or where it stopped.
    [[nodiscard]] Milliseconds position() const;

    [[nodiscard]] double volume() const { return m_playback.volume; }
    void setVolume(double volume);

    void stop();

private:
    void onCreate() override;
    void begin();
    [[nodiscard]] Milliseconds played() const;
    [[nodiscard]] Milliseconds end() const;

    std::shared_ptr<Sound> m_sound;
    Playback m_playback;
    std::unique_ptr<Voice> m_voice;
    Milliseconds m_beganAt{};
    std::optional<Milliseconds> m_stoppedAt;
};

} // namespace ruvid::platform
