/*
 * Fills the card's buffer from the decoder in blocks of at most 16 KB, and takes a short read as
 * the end of a play. `mix` drives `count` after each block and `startAgain` after each short one.
 */
#include "platform/audio/MusicStream.hpp"

#include "platform/audio/Mp3Decoder.hpp"
#include "platform/audio/Sound.hpp"

#include <SDL.h>

#include <algorithm>

namespace ruvid::platform {

static_assert(MusicStream::fullVolume == SDL_MIX_MAXVOLUME);

MusicStream::MusicStream(Mp3Decoder& decoder, const Playback& playback)
    : m_decoder(decoder), m_length(decoder.length()), m_plays(playback.loops + std::int64_t{1}) {
    const std::int64_t start = playback.start * Sound::sampleRate / 1s;
    // A start past the track's end plays from the beginning, with `m_played` left at 0.
    if (m_decoder.seek(start))
        m_played = start;
    else
        m_decoder.seek(0);
}

void MusicStream::mix(std::span<std::uint8_t> stream, int volume) {
    while (!stream.empty() && m_playsDone < m_plays) {
        const auto samples = std::span(m_samples).first(std::min(stream.size(), m_samples.size()));
        const std::size_t decoded = m_decoder.read(samples);
        SDL_MixAudioFormat(stream.data(), samples.data(), AUDIO_S16SYS, static_cast<Uint32>(decoded), volume);
        stream = stream.subspan(decoded);
        count(decoded);
        // A track that ends exactly with a block is noticed at the next read, which gives 0 bytes.
        if (decoded < samples.size())
            startAgain();
    }
}

void MusicStream::count(std::size_t bytes) {
    m_playedSome = m_playedSome || bytes > 0;
    // A damaged track may give more than it claimed, which counts for nothing.
    m_played = std::min(m_played + static_cast<std::int64_t>(bytes) / Sound::bytesPerFrame,
                        (m_playsDone + 1) * m_length);
}

void MusicStream::startAgain() {
    // A play that gave nothing met damage that would give nothing again.
    if (++m_playsDone == m_plays || !m_playedSome || !m_decoder.seek(0))
        m_playsDone = m_plays;
    // With a length of 1,000, a second play cut short at 400 moves the count from 1,400 to 2,000.
    m_played = m_playsDone * m_length;
    m_playedSome = false;
}

} // namespace ruvid::platform
