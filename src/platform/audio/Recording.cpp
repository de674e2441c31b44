#include "platform/audio/Recording.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/MixerLibrary.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Numbers.hpp"

namespace ruvid::platform {

namespace {

constexpr std::int64_t bytesPerFrame = 2 * sizeof(std::int16_t);
constexpr int anyChannel = -1;

int mixerVolume(double volume) {
    return toInt32(std::round(volume * MIX_MAX_VOLUME));
}

SDL_RWops* readerOf(ByteView bytes) {
    return SDL_RWFromConstMem(bytes.data(), toInt32(bytes.size()));
}

/// Whether `file` begins as an MP3 does, with its tag or with the sync of its first frame, as SDL_mixer tells
/// one. Its loader of effects guesses the format from the content, and takes what it knows nothing of for a
/// tracker module, so a sound from outside could reach a dozen decoders; the game's sounds are all MP3s.
bool isMp3(ByteView file) {
    return asText(file).starts_with("ID3") ||
           (file.size() >= 2 && file[0] == 0xFF && (file[1] & 0xE6) == 0xE2);
}

class SampleVoice final : public Voice {
public:
    SampleVoice(std::span<std::uint8_t> samples, const Playback& playback)
        : m_chunk(mixer().Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()))) {
        setVolume(playback.volume);
        mixer().Mix_PlayChannel(anyChannel, m_chunk.get(), playback.loops);
    }

    void setVolume(double volume) override { mixer().Mix_VolumeChunk(m_chunk.get(), mixerVolume(volume)); }

private:
    /// Each voice has its own view of the samples: it carries the volume, and freeing it stops its channel.
    Handle<Mix_Chunk, MixerLibrary::freeChunk> m_chunk;
};

class SampleRecording final : public Recording {
public:
    SampleRecording(std::shared_ptr<AudioDevice> device, Bytes samples)
        : m_device(std::move(device)), m_samples(std::move(samples)) {}

    Milliseconds length() const override {
        return Milliseconds(1s) * (std::ssize(m_samples) / bytesPerFrame) / Sound::sampleRate;
    }

    std::unique_ptr<Voice> play(const Playback& playback) override {
        const std::int64_t firstFrame = playback.start * Sound::sampleRate / 1s;
        return std::make_unique<SampleVoice>(std::span(m_samples).subspan(firstFrame * bytesPerFrame),
                                             playback);
    }

private:
    std::shared_ptr<AudioDevice> m_device;
    Bytes m_samples;
};

class StreamVoice final : public Voice {
public:
    StreamVoice(AudioDevice& device, Mix_Music& music, const Playback& playback) : m_device(device) {
        m_device.music = this;
        mixer().Mix_HaltMusic();
        setVolume(playback.volume);
        mixer().Mix_FadeInMusicPos(&music, toInt32(playback.loops + 1.0), 0, Seconds(playback.start).count());
    }

    ~StreamVoice() override {
        if (isReplaced())
            return;
        mixer().Mix_HaltMusic();
        m_device.music = nullptr;
    }

    void setVolume(double volume) override {
        if (!isReplaced())
            mixer().Mix_VolumeMusic(mixerVolume(volume));
    }

    bool isReplaced() const override { return m_device.music != this; }

private:
    AudioDevice& m_device;
};

class StreamRecording final : public Recording {
public:
    StreamRecording(std::shared_ptr<AudioDevice> device, Bytes file)
        : m_device(std::move(device)),
          m_file(std::move(file)),
          m_music(mixer().Mix_LoadMUSType_RW(readerOf(m_file), MUS_MP3, SDL_TRUE)) {
        if (m_music)
            m_length = std::chrono::round<Milliseconds>(Seconds(mixer().Mix_MusicDuration(m_music.get())));
    }

    Milliseconds length() const override { return m_length; }

    std::unique_ptr<Voice> play(const Playback& playback) override {
        return std::make_unique<StreamVoice>(*m_device, *m_music, playback);
    }

private:
    std::shared_ptr<AudioDevice> m_device;
    Bytes m_file;
    Handle<Mix_Music, MixerLibrary::freeMusic> m_music;
    Milliseconds m_length{};
};

} // namespace

std::unique_ptr<Recording> Recording::decoded(std::shared_ptr<AudioDevice> device, ByteView file) {
    if (!isMp3(file))
        return nullptr;
    const Handle<Mix_Chunk, MixerLibrary::freeChunk> chunk(mixer().Mix_LoadWAV_RW(readerOf(file), SDL_TRUE));
    return chunk ? ofSamples(std::move(device), Bytes(chunk->abuf, chunk->abuf + chunk->alen)) : nullptr;
}

std::unique_ptr<Recording> Recording::streamed(std::shared_ptr<AudioDevice> device, Bytes file) {
    auto recording = std::make_unique<StreamRecording>(std::move(device), std::move(file));
    return recording->length() > 0ms ? std::move(recording) : nullptr;
}

std::unique_ptr<Recording> Recording::ofSamples(std::shared_ptr<AudioDevice> device, Bytes samples) {
    return std::make_unique<SampleRecording>(std::move(device), std::move(samples));
}

} // namespace ruvid::platform
