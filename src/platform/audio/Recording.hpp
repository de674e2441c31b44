#pragma once

#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Bytes.hpp"

#include <stop_token>

namespace ruvid::platform {

class AudioDevice;

/// A recording as the sound card plays it. Destroying the voice silences it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(double volume) = 0;

    /// Whether a later voice has cut this one off.
    [[nodiscard]] virtual bool isReplaced() const { return false; }

    /// How far the sound card has played it, from the start of the sound over all its loops, each counted
    /// as long as the sound; none where the mixer keeps no count.
    [[nodiscard]] virtual std::optional<Milliseconds> played() const { return std::nullopt; }
};

/// A sound's data, in a form that the sound card can play. It must outlive its voices.
class Recording {
public:
    /// These two take MP3s, and give null for a damaged file or one of another format, or once `stop` is
    /// asked for. They may run on any thread.
    static std::unique_ptr<Recording> decoded(std::shared_ptr<AudioDevice> device, ByteView file,
                                              const std::stop_token& stop = {});
    static std::unique_ptr<Recording> streamed(std::shared_ptr<AudioDevice> device, Bytes file,
                                               const std::stop_token& stop = {});

    static std::unique_ptr<Recording> ofSamples(std::shared_ptr<AudioDevice> device, Bytes samples);

    virtual ~Recording() = default;

    [[nodiscard]] virtual Milliseconds length() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Voice> play(const Playback& playback) = 0;
};

} // namespace ruvid::platform
