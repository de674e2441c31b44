#include "platform/graphics/DecoderWorkers.hpp"

#include "platform/core/WorkerThread.hpp"
#include "platform/graphics/DecodingWork.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

namespace ruvid::platform {

namespace {

/// Long enough to span the gaps within a burst, short enough that none waits on between them.
constexpr std::chrono::milliseconds idleLife{500};

} // namespace

DecoderWorkers& DecoderWorkers::instance() {
    static DecoderWorkers workers;
    return workers;
}

int DecoderWorkers::count() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 4);
}

DecoderWorkers::~DecoderWorkers() {
    std::vector<std::jthread> threads;
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
        for (const Work& work : m_running)
            work->cancel();
        threads = std::move(m_threads);
    }
    m_waiting.notify_all();
}

void DecoderWorkers::start(const Work& work) {
    const std::scoped_lock lock(m_mutex);
    joinEnded();
    m_queue.push_back(work);
    // Each waiting worker takes one of the work queued, whether or not it has woken for it yet.
    if (std::ssize(m_queue) > m_idle && std::ssize(m_threads) < count())
        addThread();
    m_waiting.notify_one();
}

void DecoderWorkers::addThread() {
    try {
        m_threads.push_back(WorkerThread::start("decoder", [this] { serve(); }));
    } catch (const ThreadRefused& refusal) {
        // With any worker left, the work waits for it, as it would for a busy one.
        if (!m_threads.empty())
            return;
        const auto error = std::make_exception_ptr(PictureError(refusal.what()));
        for (const Work& stranded : std::exchange(m_queue, {}))
            stranded->fail(error);
    }
}

bool DecoderWorkers::claim(const Work& work) {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_queue, work);
    if (found == m_queue.end() || found - m_queue.begin() < m_idle)
        return false;
    m_queue.erase(found);
    return true;
}

int DecoderWorkers::threads() {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_threads.size() - m_ended.size());
}

int DecoderWorkers::waiting() {
    const std::scoped_lock lock(m_mutex);
    return m_idle;
}

bool DecoderWorkers::waitUntilAllRest(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_mutex);
    return m_rested.wait_for(lock, patience, [this] { return rests(); });
}

void DecoderWorkers::tellRested() {
    const std::scoped_lock lock(m_mutex);
    m_rested.notify_all();
}

/// Work that waits in the queue rests only while every worker does.
bool DecoderWorkers::rests() const {
    const auto live = std::ssize(m_threads) - std::ssize(m_ended);
    return std::ranges::all_of(m_running, [](const Work& work) { return work->rests(); }) &&
           (m_queue.empty() || std::ssize(m_running) == live);
}

void DecoderWorkers::endAll() {
    std::unique_lock lock(m_mutex);
    m_endingAll = true;
    m_waiting.notify_all();
    m_ending.wait(lock, [this] { return m_ended.size() == m_threads.size(); });
    m_endingAll = false;
    joinEnded();
}

/// Each thread that has ended has let go of the lock for the last time, so this waits only for it to leave.
void DecoderWorkers::joinEnded() {
    for (const std::thread::id id : std::exchange(m_ended, {})) {
        const auto ended = std::ranges::find(m_threads, id, &std::jthread::get_id);
        ended->join();
        m_threads.erase(ended);
    }
}

void DecoderWorkers::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_waiting.wait_for(lock, idleLife, [this] { return m_stopping || m_endingAll || !m_queue.empty(); });
        --m_idle;
        if (m_stopping)
            return;
        if (m_queue.empty()) {
            m_ended.push_back(std::this_thread::get_id());
            m_ending.notify_all();
            return;
        }
        const Work work = std::move(m_queue.front());
        m_queue.pop_front();
        m_running.push_back(work);
        lock.unlock();
        work->run();
        lock.lock();
        std::erase(m_running, work);
        m_rested.notify_all();
    }
}

} // namespace ruvid::platform
