#include "platform/audio/Sound.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Recording.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/network/Loader.hpp"

#include <fmt/format.h>

#include <new>

namespace ruvid::platform {

Sound::Sound() = default;
Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::load(const std::string& address, Kind kind) {
    auto sound = make<Sound>();
    sound->m_loading = true;
    const auto onLoaded = [&sound = *sound, address, kind](Response& response) {
        if (response.ok())
            sound.take(std::move(response.body), kind, address);
        sound.m_loading = false;
        sound.m_arrived.emit();
    };
    Loader::instance().load({.url = address}, {sound.get(), onLoaded});
    return sound;
}

std::shared_ptr<Sound> Sound::decode(Bytes file, Kind kind) {
    auto sound = make<Sound>();
    sound->take(std::move(file), kind, "a sound");
    return sound;
}

std::shared_ptr<Sound> Sound::fromSamples(Bytes samples) {
    auto sound = make<Sound>();
    if (const auto device = Mixer::instance().device())
        sound->m_recording = Recording::ofSamples(device, std::move(samples));
    return sound;
}

void Sound::take(Bytes file, Kind kind, std::string_view name) {
    const auto device = Mixer::instance().device();
    if (!device)
        return;
    try {
        m_recording = kind == Kind::Music ? Recording::streamed(device, std::move(file))
                                          : Recording::decoded(device, file);
    } catch (const std::bad_alloc&) {
        Diagnostics::problem(fmt::format("Cannot hold {}: too little memory", name));
        return;
    }
    if (!m_recording)
        Diagnostics::problem(fmt::format("Cannot decode {}", name));
}

std::shared_ptr<SoundChannel> Sound::play(Playback playback) {
    auto channel = make<SoundChannel>(shared(*this), playback);
    Mixer::instance().keep(channel);
    return channel;
}

Milliseconds Sound::length() const {
    return m_recording ? m_recording->length() : 0ms;
}

} // namespace ruvid::platform
