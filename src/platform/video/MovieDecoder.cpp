/*
 * Decodes a movie on a worker thread and hands its pictures to the game's thread through a short
 * queue under one mutex. The worker publishes the opening, then adds pictures until the queue is
 * full and sleeps on `m_changed`; a look by the game takes what is due and wakes the worker.
 * `open` has to hand over the first picture before `advanceTo` and `paint` are of use. An error on
 * the worker is stored, and thrown again on the game's thread.
 */
#include "platform/video/MovieDecoder.hpp"

#include "platform/core/WorkerThread.hpp"
#include "platform/video/Movie.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace ruvid::platform {

namespace {

/// Pictures that the game has let go of, kept for the worker to fill again: one a picture shown.
constexpr std::size_t sparesKept = 1;

/// Those alive, for `waitUntilAllRest`. Only the game's thread makes and ends decoders.
std::vector<const MovieDecoder*>& liveDecoders() {
    static std::vector<const MovieDecoder*> decoders;
    return decoders;
}

} // namespace

MovieDecoder::MovieDecoder(Bytes file) : m_file(std::move(file)) {
    liveDecoders().push_back(this);
    // Without its worker the file is never opened, and the movie fails as a damaged one does.
    try {
        m_worker = WorkerThread::start("video", [this](const std::stop_token& stop) { run(stop); });
    } catch (const ThreadRefused& refused) {
        // No lock is needed here, as no worker runs that could share these. `open` then throws the
        // failure at its first call.
        m_failure = std::make_exception_ptr(VideoError(refused.what()));
        m_ended = true;
    }
}

MovieDecoder::~MovieDecoder() {
    std::erase(liveDecoders(), this);
}

std::optional<MovieDecoder::Opening> MovieDecoder::open(Seconds nextLook) {
    const std::scoped_lock lock(m_mutex);
    if (!m_opening || m_ready.empty()) {
        if (m_failure)
            std::rethrow_exception(m_failure);
        return std::nullopt;
    }
    m_shown = std::move(m_ready.front());
    m_ready.pop_front();
    expectLook(nextLook);
    return std::exchange(m_opening, std::nullopt);
}

bool MovieDecoder::advanceTo(Seconds time, Seconds nextLook) {
    const std::scoped_lock lock(m_mutex);
    bool moved = false;
    while (!m_ready.empty() && m_ready.front().time <= time) {
        recycle(std::exchange(m_shown, std::move(m_ready.front())).pixels);
        m_ready.pop_front();
        moved = true;
    }
    expectLook(nextLook);
    // The fault waits for a call that moved nothing, so the last good picture is still reported as
    // a new one.
    if (!moved && m_ready.empty() && m_failure)
        std::rethrow_exception(m_failure);
    return moved;
}

bool MovieDecoder::isOverAt(Seconds time) const {
    const std::scoped_lock lock(m_mutex);
    // The last picture keeps its full duration: at 30 a second, one that begins at 2 s is over
    // from about 2.033 s. After a failure this stays false, and `advanceTo` throws instead.
    return m_ended && !m_failure && m_ready.empty() && pictureAge(time) >= m_frameDuration;
}

void MovieDecoder::paint(Bitmap& target) const {
    if (target.size() != m_shown.pixels.size())
        throw std::invalid_argument("A video's picture is painted only at its own size");
    const auto pixels = m_shown.pixels.pixels();
    std::memcpy(target.pixels().data(), pixels.data(), pixels.size_bytes());
}

bool MovieDecoder::isResting() const {
    const std::scoped_lock lock(m_mutex);
    return rests();
}

bool MovieDecoder::waitUntilAllRest(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The decoders share the one deadline, so the patience covers the whole list and not each of
    // them.
    return std::ranges::all_of(liveDecoders(), [&](const MovieDecoder* decoder) {
        std::unique_lock lock(decoder->m_mutex);
        return decoder->m_changed.wait_until(lock, deadline, [&] { return decoder->rests(); });
    });
}

void MovieDecoder::run(const std::stop_token& stop) {
    std::exception_ptr failure;
    try {
        Movie movie(std::move(m_file), stop);
        Opening opening{.size = movie.size(), .length = movie.length(), .sound = movie.decodeSound()};
        {
            const std::scoped_lock lock(m_mutex);
            m_opening = std::move(opening);
            m_frameDuration = movie.frameDuration();
        }
        decodePictures(movie, stop);
    } catch (const std::bad_alloc&) {
        // `VideoStream` catches `VideoError` alone while it plays, so want of memory has to arrive
        // as one.
        failure = std::make_exception_ptr(VideoError("Memory cannot hold the video"));
    } catch (...) {
        failure = std::current_exception();
    }
    const std::scoped_lock lock(m_mutex);
    // Moved, as a picture's decoding moves its error, so that this thread keeps no share of it past the lock.
    m_failure = std::move(failure);
    // Set under the same lock as the failure, so `isOverAt` cannot take a broken movie for a
    // finished one.
    m_ended = true;
    m_changed.notify_all();
}

void MovieDecoder::decodePictures(Movie& movie, const std::stop_token& stop) {
    for (AvHandle<AVFrame> picture = movie.decodePicture(); picture && !stop.stop_requested();) {
        // A fault comes after the picture before it.
        AvHandle<AVFrame> next;
        std::exception_ptr fault;
        try {
            next = movie.decodePicture();
        } catch (const VideoError&) {
            fault = std::current_exception();
        }

        std::unique_lock lock(m_mutex);
        if (!m_changed.wait(lock, stop, [this] { return m_ready.size() < picturesAhead; }))
            return;
        // One that the next replaces before the game looks again would never be shown.
        if (next && movie.timeOf(*next) <= m_nextLook) {
            picture = std::move(next);
            continue;
        }
        Picture kept{takeSpare(), movie.timeOf(*picture)};
        // Painting is done unlocked, so the game does not wait for it. Only this thread adds to
        // the queue, so the room found above is still there afterwards.
        lock.unlock();

        movie.paint(*picture, kept.pixels);
        lock.lock();
        m_ready.push_back(std::move(kept));
        // The same look is applied again, as the new picture may make the one queued before it
        // needless.
        expectLook(m_nextLook);
        lock.unlock();

        if (fault)
            std::rethrow_exception(fault);
        picture = std::move(next);
    }
}

// Called with the lock held. An empty bitmap comes back when there is nothing to reuse.
Bitmap MovieDecoder::takeSpare() {
    if (m_spares.empty())
        return {};
    Bitmap spare = std::move(m_spares.back());
    m_spares.pop_back();
    return spare;
}

void MovieDecoder::expectLook(Seconds nextLook) {
    m_nextLook = std::max(m_nextLook, nextLook);
    // With pictures at 0.033 and 0.067 s and a look at 0.07, the first goes and the second stays,
    // though it is due as well: the newest one due is what that look will show.
    while (m_ready.size() >= 2 && m_ready[1].time <= m_nextLook) {
        recycle(std::move(m_ready.front().pixels));
        m_ready.pop_front();
    }
    m_changed.notify_all();
}

void MovieDecoder::recycle(Bitmap pixels) {
    if (m_spares.size() < sparesKept && !pixels.pixels().empty())
        m_spares.push_back(std::move(pixels));
}

} // namespace ruvid::platform
