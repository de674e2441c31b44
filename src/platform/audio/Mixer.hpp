#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <vector>

namespace ruvid::platform {

class SoundChannel;
class Voice;

/// The open sound card. Whatever was decoded for it shares it, so that it is closed last.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    [[nodiscard]] bool isOpen() const { return m_open; }

    /// Who has the one channel that can stream.
    const Voice* music = nullptr;

private:
    bool m_initialized = false;
    bool m_open = false;
};

/// Opens the sound card when the first sound needs it, and keeps channels alive while they play.
class Mixer : public Singleton<Mixer> {
public:
    /// Null when there is no sound card.
    [[nodiscard]] std::shared_ptr<AudioDevice> device();

    void keep(std::shared_ptr<SoundChannel> channel);

private:
    std::shared_ptr<AudioDevice> m_device;
    std::vector<std::shared_ptr<SoundChannel>> m_channels;
};

} // namespace ruvid::platform
