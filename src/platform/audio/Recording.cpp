#include "platform/audio/Recording.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/MixerLibrary.hpp"
#include "platform/audio/Mp3Decoder.hpp"
#include "platform/audio/MusicStream.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <atomic>

namespace ruvid::platform {

namespace {

constexpr int anyChannel = -1;

/// The most of an effect that is held, decoded: ten minutes, 106 MB. The game's own effect, the click, is
/// 0.16 s, 28 KB; but the hot update may bring a whole song as an effect, and one of four minutes at 128
/// kbps, a file of 3.8 MB, is 42 MB and takes a quarter of a second. What a file claims bounds nothing: 400
/// KB of free-format frames of five bytes claim 11,520 s, 2 GB. The rest of a longer one is cut off, as the
/// rest of a video's sound is.
constexpr std::size_t mostEffectBytes = std::size_t{600} * Sound::sampleRate * Sound::bytesPerFrame;

/// What is decoded at a time, so that the samples are held only as they arrive, and work that is called off
/// ends soon: 0.37 s of sound, which the slowest frames known take 5 ms to give.
constexpr std::size_t blockBytes = 64 * 1024;

int mixerVolume(double volume) {
    return toInt32(std::round(volume * MIX_MAX_VOLUME));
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
        return Milliseconds(1s) * (std::ssize(m_samples) / Sound::bytesPerFrame) / Sound::sampleRate;
    }

    std::unique_ptr<Voice> play(const Playback& playback) override {
        const std::int64_t firstFrame = playback.start * Sound::sampleRate / 1s;
        return std::make_unique<SampleVoice>(std::span(m_samples).subspan(firstFrame * Sound::bytesPerFrame),
                                             playback);
    }

private:
    std::shared_ptr<AudioDevice> m_device;
    Bytes m_samples;
};

/// The one music that is heard, decoded as the sound card asks for it, on its thread. The mixer calls it
/// under its lock, which a later music takes too to put itself in its place: from then on this voice is
/// never called again, and may go.
class StreamVoice final : public Voice {
public:
    StreamVoice(AudioDevice& device, Mp3Decoder& decoder, const Playback& playback, Milliseconds length)
        : m_device(device), m_stream(decoder, playback), m_length(length) {
        m_device.music = this;
        setVolume(playback.volume);
        mixer().Mix_HookMusic(mix, this);
    }

    ~StreamVoice() override {
        if (isReplaced())
            return;
        mixer().Mix_HookMusic(nullptr, nullptr);
        m_device.music = nullptr;
    }

    void setVolume(double volume) override { m_volume = mixerVolume(volume); }

    bool isReplaced() const override { return m_device.music != this; }

    std::optional<Milliseconds> played() const override {
        const std::int64_t samples = m_stream.played();
        const std::int64_t track = m_stream.length();
        // Rounded as the length is, so that a music stopped and started again is where it was to the
        // millisecond.
        return m_length * (samples / track) +
               std::chrono::round<Milliseconds>(Seconds(1s) * (samples % track) / Sound::sampleRate);
    }

private:
    static void SDLCALL mix(void* voice, Uint8* stream, int size) {
        auto& self = *static_cast<StreamVoice*>(voice);
        self.m_stream.mix(std::span(stream, static_cast<std::size_t>(size)), self.m_volume);
    }

    AudioDevice& m_device;
    MusicStream m_stream;
    Milliseconds m_length;
    std::atomic<int> m_volume = 0;
};

/// The file stays compressed, some tenth of its samples, and is decoded only while it plays.
class StreamRecording final : public Recording {
public:
    StreamRecording(std::shared_ptr<AudioDevice> device, Bytes file, const std::stop_token& stop)
        : m_device(std::move(device)), m_file(std::move(file)), m_decoder(Mp3Decoder::open(m_file, stop)) {}

    [[nodiscard]] bool isDecodable() const { return m_decoder != nullptr; }

    Milliseconds length() const override {
        return std::chrono::round<Milliseconds>(Seconds(1s) * m_decoder->length() / Sound::sampleRate);
    }

    std::unique_ptr<Voice> play(const Playback& playback) override {
        // The voice before may be one of this music, whose decoder the new one takes over.
        mixer().Mix_HookMusic(nullptr, nullptr);
        return std::make_unique<StreamVoice>(*m_device, *m_decoder, playback, length());
    }

private:
    std::shared_ptr<AudioDevice> m_device;
    Bytes m_file;
    std::unique_ptr<Mp3Decoder> m_decoder;
};

} // namespace

std::unique_ptr<Recording> Recording::decoded(std::shared_ptr<AudioDevice> device, ByteView file,
                                              const std::stop_token& stop) {
    const auto decoder = Mp3Decoder::open(file, stop);
    if (!decoder)
        return nullptr;
    Bytes samples;
    std::size_t decoded = 0;
    do {
        const std::size_t held = samples.size();
        samples.resize(held + std::min(blockBytes, mostEffectBytes - held));
        decoded = decoder->read(std::span(samples).subspan(held));
        samples.resize(held + decoded);
    } while (decoded == blockBytes && !stop.stop_requested());
    if (samples.empty() || stop.stop_requested())
        return nullptr;
    return ofSamples(std::move(device), std::move(samples));
}

std::unique_ptr<Recording> Recording::streamed(std::shared_ptr<AudioDevice> device, Bytes file,
                                               const std::stop_token& stop) {
    auto recording = std::make_unique<StreamRecording>(std::move(device), std::move(file), stop);
    return recording->isDecodable() ? std::move(recording) : nullptr;
}

std::unique_ptr<Recording> Recording::ofSamples(std::shared_ptr<AudioDevice> device, Bytes samples) {
    return std::make_unique<SampleRecording>(std::move(device), std::move(samples));
}

} // namespace ruvid::platform
