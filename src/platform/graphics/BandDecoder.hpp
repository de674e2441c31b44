#pragma once

#include "platform/core/EventLoop.hpp"
#include "platform/graphics/Bitmap.hpp"

#include <chrono>
#include <memory>

namespace ruvid::platform {

/// Decodes a picture file on a worker thread, from the top down, in bands that the main thread takes as they
/// come. This is work done beside the loop, as a video's decoding is: it reads bytes and writes pixels, and
/// touches nothing else of the game.
///
/// Only a few bands wait at a time, so a large page never lies whole in memory on its way to the GPU; the
/// worker pauses until some are taken.
class BandDecoder {
public:
    /// For `rows`: one band of the whole picture, for one that is wanted whole in memory.
    static constexpr int wholePicture = 0;

    /// Bands of `rows` rows, the last perhaps fewer, as `Bitmap::decodeInBands` gives them.
    BandDecoder(std::shared_ptr<const Bytes> file, int rows);
    BandDecoder(const BandDecoder&) = delete;
    BandDecoder& operator=(const BandDecoder&) = delete;

    /// Stops the work where it is, without waiting for it.
    ~BandDecoder();

    /// Hands the bands that are ready to `take`, in order, without waiting; it may keep one by moving it.
    /// True once the last has been taken. Throws `PictureError` where the file fails, after the bands before
    /// it.
    bool takeReady(const std::function<void(Bitmap& band, int top)>& take);

    /// The same, but waits for the rest of the picture.
    void takeAll(const std::function<void(Bitmap& band, int top)>& take);

    /// For a decoder of the `wholePicture`: waits for it, and gives it.
    Bitmap takePicture();

    /// How many workers share the decoding.
    [[nodiscard]] static int workers();

    /// For clocks that run faster than decoding, as those of the tests do: waits until no worker has anything
    /// to do before the loop takes more of its bands, for `patience` at most, and tells whether none has.
    [[nodiscard]] static bool waitUntilAllRest(std::chrono::milliseconds patience);

    /// What the decoder shares with its worker.
    struct Work;

private:
    bool take(const std::function<void(Bitmap&, int)>& take, bool wait);

    std::shared_ptr<Work> m_work;
};

/// A picture whose bands the loop takes as they come, each millisecond, so that it fills itself while the
/// game goes on; or all the rest at once, when it is wanted now. Of the `wholePicture`, the one band is the
/// finished picture, to be kept.
class PolledBands : public Owner {
public:
    using Take = std::function<void(Bitmap& band, int top)>;
    using Failed = std::function<void(const PictureError& error)>;
    using Done = std::function<void()>;

    /// `failed` hears why the file cannot be decoded, once the bands before the fault have been taken, and
    /// `done` that there is nothing more to come, after the last band or the failure.
    PolledBands(std::shared_ptr<const Bytes> file, int rows, Take take, Failed failed, Done done = {});
    ~PolledBands() override;

    /// Takes all the rest of the bands now.
    void finish();

    /// Whether the last band, or the failure, has been taken.
    [[nodiscard]] bool isDone() const { return !m_decoder; }

private:
    void takeBands(bool wait);

    std::unique_ptr<BandDecoder> m_decoder;
    Take m_take;
    Failed m_failed;
    Done m_done;
    TimerId m_polling{};
};

} // namespace ruvid::platform
