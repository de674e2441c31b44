#include "platform/audio/SoundDecoding.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Recording.hpp"
#include "platform/core/WorkerThread.hpp"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace ruvid::platform {

namespace {

/// The decodings that are not done, for `waitUntilAllDone`.
struct Unfinished {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

Unfinished& unfinished() {
    static Unfinished decodings;
    return decodings;
}

void countUnfinished(int change) {
    const std::scoped_lock lock(unfinished().mutex);
    unfinished().count += change;
    unfinished().changed.notify_all();
}

} // namespace

SoundDecoding::SoundDecoding(std::shared_ptr<AudioDevice> device, Bytes file, Sound::Kind kind)
    : m_device(std::move(device)), m_file(std::move(file)), m_kind(kind) {
    // Without its thread the file is never decoded, and the sound is silent as a damaged one is.
    try {
        m_worker = start();
    } catch (const ThreadRefused&) {
        m_done.store(true, std::memory_order_release);
    }
}

// The thread's own destructor asks it to stop, and joins it.
SoundDecoding::~SoundDecoding() = default;

// Counted before the thread starts, so that a wait never misses a decoding that is about to begin.
std::jthread SoundDecoding::start() {
    countUnfinished(1);
    try {
        return WorkerThread::start("sound", [this](const std::stop_token& stop) { decode(stop); });
    } catch (...) {
        countUnfinished(-1);
        throw;
    }
}

bool SoundDecoding::waitUntilAllDone(std::chrono::milliseconds patience) {
    std::unique_lock lock(unfinished().mutex);
    return unfinished().changed.wait_for(lock, patience, [] { return unfinished().count == 0; });
}

std::unique_ptr<Recording> SoundDecoding::take() {
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    return std::move(m_recording);
}

void SoundDecoding::decode(const std::stop_token& stop) {
    try {
        m_recording = m_kind == Sound::Kind::Music ? Recording::streamed(m_device, std::move(m_file), stop)
                                                   : Recording::decoded(m_device, m_file, stop);
    } catch (...) {
        m_failure = std::current_exception();
    }
    m_done.store(true, std::memory_order_release);
    countUnfinished(-1);
}

} // namespace ruvid::platform
