#pragma once

#include "platform/audio/SoundChannel.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace ruvid::platform {

class Mp3Decoder;

/// One play of a music as the sound card takes it: decoded block by block into what the card asks for, from
/// a place in the track, then from the beginning again for each loop. It counts the samples that it has given
/// the card, which is where the music is heard, however the game's clock has run meanwhile. `mix` runs on the
/// sound card's thread; `played` may be asked from any.
class MusicStream {
public:
    /// The volume of the samples as they were decoded, the loudest that `mix` takes.
    static constexpr int fullVolume = 128;

    MusicStream(Mp3Decoder& decoder, const Playback& playback);

    /// Adds the next samples to `stream` at `volume`, from 0 to `fullVolume`; nothing once the play is over.
    void mix(std::span<std::uint8_t> stream, int volume);

    /// In samples of each side, over all the loops: each loop before this one counts the track's whole
    /// length, so that a loop cut short by damage does not move the ones after. At the end it is the length
    /// times the number of plays.
    [[nodiscard]] std::int64_t played() const { return m_played; }

    /// The track's, in samples of each side.
    [[nodiscard]] std::int64_t length() const { return m_length; }

    /// Whether all of the last play has been given.
    [[nodiscard]] bool isOver() const { return m_played == m_plays * m_length; }

private:
    void count(std::size_t bytes);
    void startAgain();

    Mp3Decoder& m_decoder;
    const std::int64_t m_length;
    const std::int64_t m_plays;
    std::int64_t m_playsDone = 0;
    bool m_playedSome = false;
    std::atomic<std::int64_t> m_played = 0;
    std::array<std::uint8_t, 16 * 1024> m_samples{};
};

} // namespace ruvid::platform
