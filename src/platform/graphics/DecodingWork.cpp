#include "platform/graphics/DecodingWork.hpp"

#include "platform/core/Numbers.hpp"
#include "platform/graphics/DecoderWorkers.hpp"

#include <utility>

namespace ruvid::platform {

namespace {

/// How much of a picture may wait for the main thread before its worker pauses.
constexpr std::size_t bytesAhead = std::size_t{1} << 20;

/// The bands in which a whole picture is decoded.
constexpr int rowsOfWholeBands = 32;

struct Cancelled {};

} // namespace

void BandDecoder::Work::run() {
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
    // Work that was called off has nobody to tell. The error is moved, so that this thread keeps no share of
    // it past the lock: whoever lets go of the last share frees it, ordered only by a count inside the
    // standard library, which the race detector cannot see.
    failure = cancelled ? nullptr : std::move(error);
    finished = true;
    changed.notify_all();
}

void BandDecoder::Work::hand(Bitmap& band, int top) {
    std::unique_lock lock(mutex);
    if (!mayGoOn()) {
        pausedForLoop = true;
        // Told without this lock, which a wait for the workers takes after theirs.
        lock.unlock();
        DecoderWorkers::instance().tellRested();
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

Bitmap BandDecoder::Work::decodeWhole(const std::function<void()>& checkBand) const {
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

bool BandDecoder::Work::mayGoOn() const {
    return cancelled || ready.empty() || waitingBytes() < bytesAhead;
}

bool BandDecoder::Work::rests() {
    const std::scoped_lock lock(mutex);
    return pausedForLoop && !mayGoOn();
}

bool BandDecoder::Work::isCancelled() {
    const std::scoped_lock lock(mutex);
    return cancelled;
}

void BandDecoder::Work::cancel() {
    const std::scoped_lock lock(mutex);
    cancelled = true;
    changed.notify_all();
}

void BandDecoder::Work::fail(std::exception_ptr error) {
    const std::scoped_lock lock(mutex);
    failure = std::move(error);
    finished = true;
    changed.notify_all();
}

std::size_t BandDecoder::Work::waitingBytes() const {
    std::size_t bytes = 0;
    for (const Band& band : ready)
        bytes += band.pixels.pixels().size_bytes();
    return bytes;
}

} // namespace ruvid::platform
