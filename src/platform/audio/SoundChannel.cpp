/*
 * Plays a sound on one voice. onCreate begins at once or, while the sound loads, when m_arrived is
 * emitted; begin then makes the voice. After that, isPlaying and position compare played with end,
 * and stop fixes the position for good.
 */
#include "platform/audio/SoundChannel.hpp"

#include "platform/audio/Recording.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>

namespace ruvid::platform {

SoundChannel::SoundChannel(std::shared_ptr<Sound> sound, Playback playback)
    : m_sound(std::move(sound)), m_playback(playback) {
    m_playback.loops = std::max(playback.loops, 0);
    setVolume(playback.volume);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::onCreate() {
    if (m_sound->isLoading())
        m_sound->m_arrived.connect({this, &SoundChannel::begin});
    else
        begin();
}

void SoundChannel::begin() {
    // A stop made while loading must still hold when the file arrives. A zero length makes no
    // voice, so position never takes a remainder by it.
    if (m_stoppedAt || m_sound->length() <= 0ms)
        return;
    if (m_playback.start < 0ms || m_playback.start >= m_sound->length())
        m_playback.start = 0ms;
    m_beganAt = Clock::instance().uptime();
    m_voice = m_sound->m_recording->play(m_playback);
}

bool SoundChannel::isPlaying() const {
    return !m_stoppedAt && (m_sound->isLoading() || (m_voice && !m_voice->isReplaced() && played() < end()));
}

Milliseconds SoundChannel::position() const {
    if (m_stoppedAt || !m_voice)
        return m_stoppedAt.value_or(m_playback.start);
    // At 1300 ms of a 1000 ms sound with one loop, end is 2000 ms and the place is 300 ms.
    return played() < end() ? played() % m_sound->length() : m_sound->length();
}

void SoundChannel::setVolume(double volume) {
    m_playback.volume = std::clamp(volume, 0.0, 1.0);
    if (m_voice)
        m_voice->setVolume(m_playback.volume);
}

void SoundChannel::stop() {
    // Read before the voice goes, since played needs it. A second stop keeps the first place.
    m_stoppedAt = position();
    m_voice.reset();
}

Milliseconds SoundChannel::played() const {
    // What the sound card has taken is what is heard; the clock runs on through a stall of the card.
    if (const auto heard = m_voice->played())
        return *heard;
    return m_playback.start + Clock::instance().uptime() - m_beganAt;
}

Milliseconds SoundChannel::end() const {
    return m_sound->length() * (m_playback.loops + std::int64_t{1});
}

} // namespace ruvid::platform
