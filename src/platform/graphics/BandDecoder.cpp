#include "platform/graphics/BandDecoder.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/core/ScopeExit.hpp"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ruvid::platform {

namespace {

/// How much of a picture may wait for the main thread before its worker pauses.
constexpr std::size_t bytesAhead = std::size_t{1} << 20;

/// Bands that the main thread has taken, kept for the worker to fill again.
constexpr std::size_t sparesKept = 2;

/// The bands in which a whole picture is decoded.
constexpr int rowsOfWholeBands = 32;

/// How often the loop looks for the bands of a `PolledBands`, so that the workers seldom wait for it.
constexpr Milliseconds bandsPolled = 1ms;

/// How long the loop waits for a band before it looks whether it should decode the picture itself.
constexpr std::chrono::milliseconds lookAgain{2};

struct Cancelled {};

/// Wakes a wait for every worker to rest.
void tellRested();

} // namespace

struct BandDecoder::Work {
    struct Band {
        Bitmap pixels;
        int top;
    };

    Work(std::shared_ptr<const Bytes> file, int rows) : file(std::move(file)), rows(rows) {}

    /// On a worker.
    void run() {
        std::exception_ptr error;
        try {
            if (rows == wholePicture) {
                Bitmap picture = decodeWhole([this] {
                    if (isCancelled())
                        throw Cancelled();
                });
                hand(picture, 0);
            } else {
                Bitmap::decodeInBands(*file, rows, [this](Bitmap& band, int top) { hand(band, top); });
            }
        } catch (...) {
            error = std::current_exception();
        }
        const std::scoped_lock lock(mutex);
        // Work that was called off has nobody to tell. The error is moved, so that this thread keeps no share
        // of it past the lock: whoever lets go of the last share frees it, ordered only by a count inside the
        // standard library, which the race detector cannot see.
        failure = cancelled ? nullptr : std::move(error);
        finished = true;
        changed.notify_all();
    }

    void hand(Bitmap& band, int top) {
        std::unique_lock lock(mutex);
        if (!mayGoOn()) {
            pausedForLoop = true;
            // Told without this lock, which a wait for the workers takes after theirs.
            lock.unlock();
            tellRested();
            lock.lock();
            changed.wait(lock, [&] { return mayGoOn(); });
            pausedForLoop = false;
        }
        if (cancelled)
            throw Cancelled();
        Bitmap next;
        if (!spares.empty()) {
            next = std::move(spares.back());
            spares.pop_back();
        }
        ready.push_back({std::exchange(band, std::move(next)), top});
        changed.notify_all();
    }

    /// In bands, so that work that is called off ends soon; `checkBand` throws to end it.
    [[nodiscard]] Bitmap decodeWhole(const std::function<void()>& checkBand) const {
        const Size size = Bitmap::measure(*file);
        Bitmap picture;
        Bitmap::decodeInBands(*file, rowsOfWholeBands, [&](Bitmap& band, int top) {
            checkBand();
            // A JPEG or a GIF comes as one band, which is kept rather than held twice.
            if (band.size() == size) {
                picture = std::move(band);
                return;
            }
            if (picture.pixels().empty())
                picture = Bitmap(toInt32(size.width), toInt32(size.height));
            picture.writeRows(band, top);
        });
        return picture;
    }

    [[nodiscard]] bool isCancelled() {
        const std::scoped_lock lock(mutex);
        return cancelled;
    }

    void cancel() {
        const std::scoped_lock lock(mutex);
        cancelled = true;
        changed.notify_all();
    }

    /// With the lock held.
    [[nodiscard]] bool mayGoOn() const { return cancelled || ready.empty() || waitingBytes() < bytesAhead; }

    /// Whether the worker waits for the loop to take bands, which it is not yet free of.
    [[nodiscard]] bool rests() {
        const std::scoped_lock lock(mutex);
        return pausedForLoop && !mayGoOn();
    }

    [[nodiscard]] std::size_t waitingBytes() const {
        std::size_t bytes = 0;
        for (const Band& band : ready)
            bytes += band.pixels.pixels().size_bytes();
        return bytes;
    }

    const std::shared_ptr<const Bytes> file;
    const int rows;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Band> ready;
    std::vector<Bitmap> spares;
    std::exception_ptr failure;
    bool finished = false;
    bool cancelled = false;
    bool pausedForLoop = false;
};

namespace {

/// The threads that decode, started as work comes. What is still running when the program ends is cancelled.
class Workers {
public:
    using Work = std::shared_ptr<BandDecoder::Work>;

    static Workers& instance() {
        static Workers workers;
        return workers;
    }

    static int count() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 4); }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Joins every thread, so that none is still on its way out when the program's last checks run.
    ~Workers() {
        std::vector<std::thread> threads;
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
            for (const Work& work : m_running)
                work->cancel();
            threads = std::move(m_threads);
        }
        m_waiting.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

    /// Takes back work that no worker has begun, nor is free to begin.
    bool claim(const Work& work) {
        const std::scoped_lock lock(m_mutex);
        const auto found = std::ranges::find(m_queue, work);
        if (found == m_queue.end() || found - m_queue.begin() < m_idle)
            return false;
        m_queue.erase(found);
        return true;
    }

    bool waitUntilAllRest(std::chrono::milliseconds patience) {
        std::unique_lock lock(m_mutex);
        return m_rested.wait_for(lock, patience, [this] { return rests(); });
    }

    void tellRested() {
        const std::scoped_lock lock(m_mutex);
        m_rested.notify_all();
    }

    void start(Work work) {
        const std::scoped_lock lock(m_mutex);
        joinEnded();
        m_queue.push_back(std::move(work));
        if (m_idle == 0 && std::ssize(m_threads) < count())
            m_threads.emplace_back(&Workers::serve, this);
        m_waiting.notify_one();
    }

private:
    /// Pictures come in bursts, at the start and with a window. Between them no thread is kept waiting.
    static constexpr std::chrono::milliseconds idleLife{500};

    Workers() = default;

    /// With the lock held. Work that waits in the queue rests only while every worker does.
    [[nodiscard]] bool rests() const {
        const auto live = std::ssize(m_threads) - std::ssize(m_ended);
        return std::ranges::all_of(m_running, [](const Work& work) { return work->rests(); }) &&
               (m_queue.empty() || std::ssize(m_running) == live);
    }

    /// Joins the threads that have ended for want of work. Each has let go of the lock for the last time, so
    /// this waits only for it to leave.
    void joinEnded() {
        for (const std::thread::id id : std::exchange(m_ended, {})) {
            const auto ended = std::ranges::find(m_threads, id, &std::thread::get_id);
            ended->join();
            m_threads.erase(ended);
        }
    }

    void serve() {
        pthread_setname_np(pthread_self(), "decoder");
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            const bool hasWork =
                m_waiting.wait_for(lock, idleLife, [this] { return m_stopping || !m_queue.empty(); });
            --m_idle;
            if (m_stopping || !hasWork) {
                if (!m_stopping)
                    m_ended.push_back(std::this_thread::get_id());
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

    std::mutex m_mutex;
    std::condition_variable m_waiting;
    std::condition_variable m_rested;
    std::deque<Work> m_queue;
    std::vector<Work> m_running;
    std::vector<std::thread> m_threads;
    /// Threads that ended for want of work, to be joined at the next start.
    std::vector<std::thread::id> m_ended;
    int m_idle = 0;
    bool m_stopping = false;
};

void tellRested() {
    Workers::instance().tellRested();
}

} // namespace

BandDecoder::BandDecoder(std::shared_ptr<const Bytes> file, int rows)
    : m_work(std::make_shared<Work>(std::move(file), rows)) {
    Workers::instance().start(m_work);
}

BandDecoder::~BandDecoder() {
    m_work->cancel();
}

int BandDecoder::workers() {
    return Workers::count();
}

bool BandDecoder::waitUntilAllRest(std::chrono::milliseconds patience) {
    return Workers::instance().waitUntilAllRest(patience);
}

bool BandDecoder::takeReady(const std::function<void(Bitmap&, int)>& take) {
    return this->take(take, false);
}

void BandDecoder::takeAll(const std::function<void(Bitmap&, int)>& take) {
    this->take(take, true);
}

Bitmap BandDecoder::takePicture() {
    Bitmap picture;
    take([&](Bitmap& band, int) { picture = std::move(band); }, true);
    return picture;
}

bool BandDecoder::take(const std::function<void(Bitmap&, int)>& take, bool wait) {
    Work& work = *m_work;
    for (;;) {
        // The workers may all be waiting for the loop to take other pictures than this one.
        if (wait && Workers::instance().claim(m_work)) {
            const ScopeExit finish([&] {
                const std::scoped_lock lock(work.mutex);
                work.finished = true;
            });
            if (work.rows == wholePicture) {
                Bitmap picture = work.decodeWhole([] {});
                take(picture, 0);
            } else {
                Bitmap::decodeInBands(*work.file, work.rows, [&](Bitmap& band, int top) { take(band, top); });
            }
            return true;
        }

        std::unique_lock lock(work.mutex);
        while (!work.ready.empty()) {
            Work::Band band = std::move(work.ready.front());
            work.ready.pop_front();
            work.changed.notify_all();
            // The worker goes on meanwhile.
            lock.unlock();
            take(band.pixels, band.top);
            lock.lock();
            if (work.spares.size() < sparesKept && !band.pixels.pixels().empty())
                work.spares.push_back(std::move(band.pixels));
        }
        if (work.finished) {
            if (work.failure)
                std::rethrow_exception(std::exchange(work.failure, nullptr));
            return true;
        }
        if (!wait)
            return false;
        work.changed.wait_for(lock, lookAgain, [&] { return !work.ready.empty() || work.finished; });
    }
}

PolledBands::PolledBands(std::shared_ptr<const Bytes> file, int rows, Take take, Failed failed)
    : m_decoder(std::make_unique<BandDecoder>(std::move(file), rows)),
      m_take(std::move(take)),
      m_failed(std::move(failed)),
      m_polling(EventLoop::instance().setInterval(bandsPolled, {this, [this] { takeBands(false); }})) {}

// A timer of a decoding that has gone is dropped by the loop.
PolledBands::~PolledBands() = default;

void PolledBands::finish() {
    takeBands(true);
}

void PolledBands::takeBands(bool wait) {
    if (!m_decoder)
        return;
    try {
        if (wait)
            m_decoder->takeAll(m_take);
        else if (!m_decoder->takeReady(m_take))
            return;
    } catch (const PictureError& error) {
        m_failed(error);
    }
    // The bands kept for the worker go with it.
    m_decoder.reset();
    EventLoop::instance().clearTimer(std::exchange(m_polling, {}));
}

} // namespace ruvid::platform
