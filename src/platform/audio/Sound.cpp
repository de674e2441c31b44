#include "platform/audio/Sound.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Recording.hpp"
#include "platform/audio/SoundDecoding.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/network/Loader.hpp"

#include <fmt/format.h>

#include <new>

namespace ruvid::platform {

namespace {

/// How often the loop looks whether a file has been decoded. The click takes under a millisecond, so it is
/// heard as soon after the tap as when the loop decoded it: at the sound card, 3 to 54 ms after, and the
/// first time 14 to 54 ms, where it was 2 to 61 ms and 14 to 61 ms.
constexpr Milliseconds decodingPolled = 1ms;

} // namespace

Sound::Sound() = default;
Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::load(const std::string& address, Kind kind) {
    auto sound = make<Sound>();
    sound->m_loading = true;
    const auto onLoaded = [&sound = *sound, address, kind](Response& response) {
        if (response.ok()) {
            sound.take(std::move(response.body), kind, address);
            return;
        }
        // One too long to be taken is a damaged one.
        if (response.isTooLong)
            Diagnostics::problem(fmt::format("Cannot decode {}: {}", address, response.errorText));
        sound.arrive();
    };
    Loader::instance().load({.url = address, .largestBody = largestFile}, {sound.get(), onLoaded});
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

void Sound::take(Bytes file, Kind kind, std::string name) {
    const auto device = Mixer::instance().device();
    if (!device) {
        arrive();
        return;
    }
    m_loading = true;
    m_name = std::move(name);
    m_decoding = std::make_unique<SoundDecoding>(device, std::move(file), kind);
    m_polling = EventLoop::instance().setInterval(decodingPolled, {this, &Sound::lookAtDecoding});
}

void Sound::lookAtDecoding() {
    if (!m_decoding->isDone())
        return;
    EventLoop::instance().clearTimer(std::exchange(m_polling, {}));
    const auto decoding = std::move(m_decoding);
    try {
        m_recording = decoding->take();
        if (!m_recording)
            Diagnostics::problem(fmt::format("Cannot decode {}", m_name));
    } catch (const std::bad_alloc&) {
        Diagnostics::problem(fmt::format("Cannot hold {}: too little memory", m_name));
    }
    arrive();
}

void Sound::arrive() {
    m_loading = false;
    m_arrived.emit();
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
