/*
 * Loads SDL_mixer and opens the sound card at the first call of `Mixer::device`. A failure at
 * either step leaves an `AudioDevice` that is not open, for which callers get null.
 */
#include "platform/audio/Mixer.hpp"

#include "platform/audio/MixerLibrary.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Diagnostics.hpp"

#include <SDL.h>
#include <fmt/format.h>

namespace ruvid::platform {

namespace {

constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int effectChannels = 32;

} // namespace

const MixerLibrary& mixer() {
    static const MixerLibrary functions;
    return functions;
}

void MixerLibrary::freeChunk(Mix_Chunk* chunk) {
    mixer().Mix_FreeChunk(chunk);
}

AudioDevice::AudioDevice() {
    try {
        static_cast<void>(mixer());
    } catch (const LibraryError& missing) {
        Diagnostics::trace(fmt::format("The game plays without sound: {}", missing.what()));
        return;
    }

    // An ambient sound mixes with the player's own music, and obeys a phone's silent switch.
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    m_initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts for the hardware itself, so samples can always be
    // given as 16-bit stereo at `Sound::sampleRate`.
    m_open =
        m_initialized && mixer().Mix_OpenAudioDevice(Sound::sampleRate, AUDIO_S16SYS, stereo,
                                                     samplesPerBuffer, nullptr, /*allowed_changes=*/0) == 0;
    if (m_open)
        mixer().Mix_AllocateChannels(effectChannels);
}

// Undoes only the steps that succeeded, the mixer before the SDL subsystem under it.
AudioDevice::~AudioDevice() {
    if (m_open) {
        mixer().Mix_CloseAudio();
        mixer().Mix_Quit();
    }
    if (m_initialized)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioDevice> Mixer::device() {
    // A device that failed to open is kept too, so the attempt is made once and not at each sound.
    if (!m_device)
        m_device = std::make_shared<AudioDevice>();
    return m_device->isOpen() ? m_device : nullptr;
}

void Mixer::keep(std::shared_ptr<SoundChannel> channel) {
    // Channels that have ended are let go only here, when the next one comes.
    std::erase_if(m_channels, [](const auto& kept) { return !kept->isPlaying(); });
    m_channels.push_back(std::move(channel));
}

} // namespace ruvid::platform
