#pragma once

#include "platform/audio/Sound.hpp"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

namespace ruvid::platform {

class AudioDevice;
class Recording;

/// Makes a sound's file ready to play, on a thread of its own: an effect is decoded whole, and a music's
/// frames are walked for its length and the places to seek to. That takes under a millisecond for the
/// click, a quarter of a second for a song of four minutes, and seconds for a file of frames made to be slow,
/// so the game's thread only looks whether it is done. The thread reads the file and writes the recording,
/// and touches nothing else of the game. Where the system will not make the thread, the decoding is done at
/// once, with nothing, as for a file that cannot be decoded.
class SoundDecoding {
public:
    SoundDecoding(std::shared_ptr<AudioDevice> device, Bytes file, Sound::Kind kind);
    SoundDecoding(const SoundDecoding&) = delete;
    SoundDecoding& operator=(const SoundDecoding&) = delete;

    /// Calls off the work that is left, and waits for its thread, which stops within a block of samples or
    /// a read of the file.
    ~SoundDecoding();

    [[nodiscard]] bool isDone() const { return m_done.load(std::memory_order_acquire); }

    /// For clocks that run faster than decoding, as those of the tests do: waits until every decoding is
    /// done, for `patience` at most, and tells whether they all are.
    [[nodiscard]] static bool waitUntilAllDone(std::chrono::milliseconds patience);

    /// Once it is done: the recording, or null for a file that cannot be decoded. Throws what the work threw,
    /// `std::bad_alloc` where memory cannot hold the samples.
    [[nodiscard]] std::unique_ptr<Recording> take();

private:
    std::jthread start();
    void decode(const std::stop_token& stop);

    /// Held until the thread has been joined, so that its own copies are never the last and the sound card
    /// is closed on the game's thread.
    std::shared_ptr<AudioDevice> m_device;
    Bytes m_file;
    Sound::Kind m_kind;

    std::unique_ptr<Recording> m_recording;
    std::exception_ptr m_failure;
    std::atomic<bool> m_done = false;

    /// Last, so that it is joined before the rest goes.
    std::jthread m_worker;
};

} // namespace ruvid::platform
