#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Time.hpp"
#include "platform/graphics/Bitmap.hpp"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace ruvid::platform {

class Movie;

/// Plays an MP4 file's pictures from a thread of its own, so that no file, however it is made, holds the
/// game's thread: the worker opens the file, decodes its sound whole and then its pictures a few ahead of the
/// game, each turned into the colours of a `Bitmap`, and the game takes each when it is due. The worker
/// reads only the file and writes only what it hands over: it touches no game state, no GL and no signal. A
/// worker that the system will not make fails the movie as a damaged file does.
///
/// Everything else is for the game's thread, and never waits for the worker.
class MovieDecoder {
public:
    /// Pictures decoded ahead of the one shown: at 30 a second the worker may fall behind by 66 ms before the
    /// game misses one. With the one shown, the one being painted and a spare, five are held: 18 MB for the
    /// house ad, 92 MB at the largest size.
    static constexpr std::size_t picturesAhead = 2;

    /// What the game learns when the movie has opened.
    struct Opening {
        Size size;
        Seconds length;

        /// As `Sound::fromSamples` takes it.
        Bytes sound;
    };

    explicit MovieDecoder(Bytes file);
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    /// Stops the worker, which first finishes the picture that it is decoding: up to 80 ms at the largest
    /// size in a file of 64 MB a second. A stream lets its decoder go once the movie has ended or failed,
    /// when the worker has stopped already.
    ~MovieDecoder();

    /// Once, when the worker has the first picture, which is then the one shown; nothing before. `nextLook`
    /// is when the game expects to look again: of the pictures due by then, the worker keeps only the newest.
    /// Throws `VideoError` where the file cannot be played.
    [[nodiscard]] std::optional<Opening> open(Seconds nextLook);

    /// Goes forward to the newest picture that is due at `time`, and tells whether that is another one.
    /// Throws `VideoError` where the file fails, once the pictures before the fault are taken.
    bool advanceTo(Seconds time, Seconds nextLook);

    [[nodiscard]] bool isOverAt(Seconds time) const;

    /// How long the picture has been showing at `time`.
    [[nodiscard]] Seconds pictureAge(Seconds time) const { return time - m_shown.time; }

    /// Copies the picture into `target`, which is of the movie's size.
    void paint(Bitmap& target) const;

    /// Whether the worker has nothing to do before the game takes more: it has ended, or holds as many
    /// pictures as it may.
    [[nodiscard]] bool isResting() const;

    /// For clocks that run faster than decoding, as those of the tests and the fuzzer do: waits until every
    /// decoder rests, for `patience` at most, and tells whether they all do.
    [[nodiscard]] static bool waitUntilAllRest(std::chrono::milliseconds patience);

private:
    struct Picture {
        Bitmap pixels;
        Seconds time{};
    };

    void run(const std::stop_token& stop);
    void decodePictures(Movie& movie, const std::stop_token& stop);
    [[nodiscard]] Bitmap takeSpare();

    // With the lock held.
    [[nodiscard]] bool rests() const { return m_ended || m_ready.size() >= picturesAhead; }
    void expectLook(Seconds nextLook);
    void recycle(Bitmap pixels);

    Bytes m_file;

    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_changed;
    std::optional<Opening> m_opening;
    Seconds m_frameDuration{};
    std::deque<Picture> m_ready;
    std::vector<Bitmap> m_spares;
    Seconds m_nextLook{};
    std::exception_ptr m_failure;
    bool m_ended = false;

    /// The game's thread's alone.
    Picture m_shown;

    /// Last, so that it stops before what it uses goes.
    std::jthread m_worker;
};

} // namespace ruvid::platform
