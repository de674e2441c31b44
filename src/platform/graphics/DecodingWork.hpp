#pragma once

#include "platform/graphics/BandDecoder.hpp"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace ruvid::platform {

/// One picture's decoding, as a worker does it and its `BandDecoder` takes it: the bands that are ready, kept
/// under the lock that both hold.
struct BandDecoder::Work {
    struct Band {
        Bitmap pixels;
        int top;
    };

    Work(std::shared_ptr<const Bytes> file, int rows) : file(std::move(file)), rows(rows) {}

    /// On a worker.
    void run();

    /// In bands, so that work that is called off ends soon; `checkBand` throws to end it.
    [[nodiscard]] Bitmap decodeWhole(const std::function<void()>& checkBand) const;

    [[nodiscard]] bool isCancelled();
    void cancel();

    /// Ends work that no worker will ever do, with `error` for whoever takes it.
    void fail(std::exception_ptr error);

    /// Whether the worker waits for the loop to take bands, which it is not yet free of.
    [[nodiscard]] bool rests();

    const std::shared_ptr<const Bytes> file;
    const int rows;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Band> ready;
    std::vector<Bitmap> spares;
    std::exception_ptr failure;
    bool finished = false;
    bool cancelled = false;

private:
    void hand(Bitmap& band, int top);
    /// With the lock held.
    [[nodiscard]] bool mayGoOn() const;
    [[nodiscard]] std::size_t waitingBytes() const;

    bool pausedForLoop = false;
};

} // namespace ruvid::platform
