#pragma once

#include "platform/graphics/BandDecoder.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ruvid::platform {

/// The threads that decode pictures, started as work comes: as many as the work waiting needs, up to their
/// `count`. Pictures come in bursts, at the start and with a window, and between them no thread is kept
/// waiting. What is still running when the program ends is cancelled.
class DecoderWorkers {
public:
    using Work = std::shared_ptr<BandDecoder::Work>;

    static DecoderWorkers& instance();

    /// Half the processors, since the loop uploads what they decode, and no more than a burst has pictures.
    [[nodiscard]] static int count();

    DecoderWorkers(const DecoderWorkers&) = delete;
    DecoderWorkers& operator=(const DecoderWorkers&) = delete;

    /// Joins every thread, so that none is still on its way out when the program's last checks run.
    ~DecoderWorkers();

    /// Queues `work`. Where its thread cannot be made and no worker is left to take it, it fails at once, as
    /// a damaged file does.
    void start(const Work& work);

    /// Takes back work that no worker has begun, nor is free to begin.
    bool claim(const Work& work);

    /// How many threads there are, busy or waiting for work.
    [[nodiscard]] int threads();

    /// How many of them wait for work.
    [[nodiscard]] int waiting();

    /// Waits until no worker has anything to do before the loop takes more of its bands, for `patience` at
    /// most, and tells whether none has.
    [[nodiscard]] bool waitUntilAllRest(std::chrono::milliseconds patience);

    /// Wakes `waitUntilAllRest`: a worker has paused for the loop.
    void tellRested();

    /// Ends every worker as soon as it has no work, rather than after its idle time, and waits for them, so
    /// that a test starts from none. Every picture under way must be taken or dropped first.
    void endAll();

private:
    DecoderWorkers() = default;

    void addThread();
    void joinEnded();
    void serve();
    /// With the lock held.
    [[nodiscard]] bool rests() const;

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::condition_variable m_ending;
    std::condition_variable m_rested;
    std::deque<Work> m_queue;
    std::vector<Work> m_running;
    std::vector<std::jthread> m_threads;
    /// Threads that ended for want of work, to be joined at the next start.
    std::vector<std::thread::id> m_ended;
    /// Those waiting for work, among them any that has been woken for some and not yet taken it.
    int m_idle = 0;
    bool m_endingAll = false;
    bool m_stopping = false;
};

} // namespace ruvid::platform
