#include "platform/graphics/BandDecoder.hpp"

#include "platform/core/ScopeExit.hpp"
#include "platform/graphics/DecoderWorkers.hpp"
#include "platform/graphics/DecodingWork.hpp"

#include <chrono>
#include <utility>

namespace ruvid::platform {

namespace {

/// Bands that the main thread has taken, kept for the worker to fill again.
constexpr std::size_t sparesKept = 2;

/// How often the loop looks for the bands of a `PolledBands`, so that the workers seldom wait for it.
constexpr Milliseconds bandsPolled = 1ms;

/// How long the loop waits for a band before it looks whether it should decode the picture itself.
constexpr std::chrono::milliseconds lookAgain{2};

} // namespace

BandDecoder::BandDecoder(std::shared_ptr<const Bytes> file, int rows)
    : m_work(std::make_shared<Work>(std::move(file), rows)) {
    DecoderWorkers::instance().start(m_work);
}

BandDecoder::~BandDecoder() {
    m_work->cancel();
}

int BandDecoder::workers() {
    return DecoderWorkers::count();
}

bool BandDecoder::waitUntilAllRest(std::chrono::milliseconds patience) {
    return DecoderWorkers::instance().waitUntilAllRest(patience);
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
        if (wait && DecoderWorkers::instance().claim(m_work)) {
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

PolledBands::PolledBands(std::shared_ptr<const Bytes> file, int rows, Take take, Failed failed, Done done)
    : m_decoder(std::make_unique<BandDecoder>(std::move(file), rows)),
      m_take(std::move(take)),
      m_failed(std::move(failed)),
      m_done(std::move(done)),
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
    if (m_done)
        m_done();
}

} // namespace ruvid::platform
