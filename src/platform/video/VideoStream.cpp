#include "platform/video/VideoStream.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/network/Loader.hpp"
#include "platform/video/Movie.hpp"

namespace ruvid::platform {

VideoStream::VideoStream(std::string address) : m_address(std::move(address)) {}

VideoStream::~VideoStream() {
    if (auto* loader = SingletonFactory::find<Loader>())
        loader->cancel(m_request);
    if (m_channel)
        m_channel->stop();
}

void VideoStream::onCreate() {
    m_request =
        Loader::instance().load({.url = m_address, .timeout = stallTimeout}, {this, &VideoStream::onLoaded});
    EventLoop::instance().enterFrame.connect({this, &VideoStream::onFrame});
    Device::instance().deactivated.connect({this, &VideoStream::pause});
    Device::instance().activated.connect({this, &VideoStream::resume});
    AppWindow::instance().hidden.connect({this, &VideoStream::pause});
    AppWindow::instance().shown.connect({this, &VideoStream::resume});
}

Size VideoStream::size() const {
    return m_movie ? m_movie->size() : Size();
}

Seconds VideoStream::timeLeft() const {
    return m_movie ? std::max<Seconds>(m_movie->length() - position(), 0s) : 0s;
}

void VideoStream::paint(Bitmap& target) {
    try {
        if (m_movie)
            m_movie->paint(target);
    } catch (const VideoError& error) {
        fail(error.what());
    }
}

void VideoStream::setMuted(bool muted) {
    m_muted = muted;
    if (m_channel)
        m_channel->setVolume(muted ? 0 : 1);
}

void VideoStream::onLoaded(Response& response) {
    if (!response.ok())
        return fail(response.errorText);
    try {
        m_movie = std::make_unique<Movie>(std::move(response.body));
        m_sound = Sound::fromSamples(m_movie->decodeSound());
    } catch (const VideoError& error) {
        return fail(error.what());
    }
    resume();
    pictureChanged.emit();
}

void VideoStream::onFrame() {
    if (!m_resumedAt)
        return;
    const Seconds time = position();
    try {
        const bool moved = m_movie->advanceTo(time);
        if (m_movie->isOverAt(time)) {
            close();
            ended.emit();
        } else if (moved) {
            pictureChanged.emit();
        } else if (m_movie->pictureAge(time) > stallTimeout) {
            fail("The picture stands still");
        }
    } catch (const VideoError& error) {
        fail(error.what());
    }
}

void VideoStream::pause() {
    if (!m_resumedAt)
        return;
    m_playedBefore = position();
    m_resumedAt.reset();
    if (m_channel)
        m_channel->stop();
}

void VideoStream::resume() {
    // Either of the background and the hidden window may end first.
    if (!m_movie || m_resumedAt || !isInForeground())
        return;
    m_resumedAt = Clock::instance().monotonic();
    if (m_playedBefore < m_sound->length())
        m_channel = m_sound->play(
            {.start = std::chrono::round<Milliseconds>(m_playedBefore), .volume = m_muted ? 0.0 : 1.0});
}

bool VideoStream::isInForeground() {
    return Device::instance().isActive() && AppWindow::instance().isShown();
}

void VideoStream::close() {
    pause();
    m_movie.reset();
}

void VideoStream::fail(const std::string& reason) {
    close();
    failed.emit(reason);
}

Microseconds VideoStream::position() const {
    return m_playedBefore + (m_resumedAt ? Clock::instance().monotonic() - *m_resumedAt : 0us);
}

} // namespace ruvid::platform
