/*
 * Loads a video file whole, gives it to a `MovieDecoder` and plays its pictures and sound against
 * a clock that can pause. Parts gather in `receive`, `onLoaded` makes the decoder, and `onFrame`
 * first polls for the opening and then moves the picture on. `m_opening` tells whether there is a
 * movie to play, and `m_resumedAt` whether the clock runs; `close` clears both before `ended` or
 * `failed` is emitted.
 */
#include "platform/video/VideoStream.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/network/Loader.hpp"
#include "platform/video/FFmpeg.hpp"
#include "platform/video/MovieDecoder.hpp"

#include <fmt/format.h>

namespace ruvid::platform {

VideoStream::VideoStream(std::string address) : m_address(std::move(address)) {}

VideoStream::~VideoStream() {
    if (auto* loader = SingletonFactory::find<Loader>())
        loader->cancel(m_request);
    if (m_channel)
        m_channel->stop();
}

void VideoStream::onCreate() {
    m_request = Loader::instance().load(
        {.url = m_address, .receiveBody = {this, &VideoStream::receive}, .timeout = stallTimeout},
        {this, &VideoStream::onLoaded});
    EventLoop::instance().enterFrame.connect({this, &VideoStream::onFrame});
    Device::instance().deactivated.connect({this, &VideoStream::pause});
    Device::instance().activated.connect({this, &VideoStream::resume});
    AppWindow::instance().hidden.connect({this, &VideoStream::pause});
    AppWindow::instance().shown.connect({this, &VideoStream::resume});
}

Size VideoStream::size() const {
    return m_opening ? m_opening->size : Size();
}

Seconds VideoStream::timeLeft() const {
    // The clock may run past the length that the file states, so the rest is held at zero.
    return m_opening ? std::max<Seconds>(m_opening->length - position(), 0s) : 0s;
}

void VideoStream::paint(Bitmap& target) {
    if (m_opening)
        m_decoder->paint(target);
}

void VideoStream::setMuted(bool muted) {
    m_muted = muted;
    if (m_channel)
        m_channel->setVolume(muted ? 0 : 1);
}

bool VideoStream::receive(ByteView part) {
    // The room of the largest file is taken once, where growing the file would copy all that came before
    // within one turn: moving 32 MB held one 30 ms. Room that is not written takes no memory.
    if (m_file.empty())
        m_file.reserve(largestFile);
    // Tested before the part is added, so the file never outgrows the limit; one of exactly 64 MB
    // passes.
    m_isTooLarge = m_file.size() + part.size() > largestFile;
    if (!m_isTooLarge)
        m_file.insert(m_file.end(), part.begin(), part.end());
    return !m_isTooLarge;
}

void VideoStream::onLoaded(Response& response) {
    if (m_isTooLarge)
        return fail(fmt::format("The file is larger than an ad's {} MB", largestFile >> 20));
    if (!response.ok())
        return fail(response.errorText);
    m_decoder = std::make_unique<MovieDecoder>(std::exchange(m_file, {}));
}

void VideoStream::onFrame(Seconds sinceLastFrame) {
    // One long frame says little of the next, so the shorter of the last two is expected.
    const Seconds nextFrame = std::min(std::exchange(m_lastFrame, sinceLastFrame), sinceLastFrame);
    if (!m_decoder)
        return;
    try {
        if (!m_opening)
            open(nextFrame);
        else if (m_resumedAt)
            advance(nextFrame);
    } catch (const VideoError& error) {
        fail(error.what());
    }
}

void VideoStream::open(Seconds nextFrame) {
    m_opening = m_decoder->open(position() + nextFrame);
    if (!m_opening)
        return;
    m_sound = Sound::fromSamples(std::exchange(m_opening->sound, {}));
    // `resume` needs both the opening and the sound, so it comes after them. In the background it
    // does nothing, and a later signal starts the clock.
    resume();
    pictureChanged.emit();
}

void VideoStream::advance(Seconds nextFrame) {
    const Seconds time = position();
    const bool moved = m_decoder->advanceTo(time, time + nextFrame);
    if (m_decoder->isOverAt(time)) {
        close();
        ended.emit();
    } else if (moved) {
        pictureChanged.emit();
    } else if (m_decoder->pictureAge(time) > stallTimeout) {
        // Time at rest does not count towards the stall, as the clock stands still then.
        fail("The picture stands still");
    }
}

void VideoStream::pause() {
    if (!m_resumedAt)
        return;
    // Taken before the reset, as `position` counts the running stretch from `m_resumedAt`.
    m_playedBefore = position();
    m_resumedAt.reset();
    if (m_channel)
        m_channel->stop();
}

void VideoStream::resume() {
    // Either of the background and the hidden window may end first.
    if (!m_opening || m_resumedAt || !isInForeground())
        return;
    m_resumedAt = Clock::instance().monotonic();
    // Sound that is shorter than the pictures is not started again once it is over.
    if (m_playedBefore < m_sound->length())
        m_channel = m_sound->play(
            {.start = std::chrono::round<Milliseconds>(m_playedBefore), .volume = m_muted ? 0.0 : 1.0});
}

bool VideoStream::isInForeground() {
    return Device::instance().isActive() && AppWindow::instance().isShown();
}

void VideoStream::close() {
    pause();
    // Without an opening, `paint` and `resume` do nothing, so neither reaches for the decoder once
    // it is gone.
    m_opening.reset();
    m_decoder.reset();
}

void VideoStream::fail(const std::string& reason) {
    close();
    failed.emit(reason);
}

Microseconds VideoStream::position() const {
    // Paused at 3 s and resumed 2 s ago, the position is 5 s; while paused it stays where it was.
    return m_playedBefore + (m_resumedAt ? Clock::instance().monotonic() - *m_resumedAt : 0us);
}

} // namespace ruvid::platform
