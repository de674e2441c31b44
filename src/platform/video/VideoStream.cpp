#include "platform/video/VideoStream.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/device/Device.hpp"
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

void VideoStream::onLoaded(Response& response) {
    if (!response.ok())
        return fail(response.errorText);
    try {
        m_movie = std::make_unique<Movie>(std::move(response.body));
        m_sound = Sound::fromSamples(m_movie->decodeSound());
    } catch (const VideoError& error) {
        return fail(error.what());
    }
    if (Device::instance().isActive())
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
    m_playedBefore = position();
    m_resumedAt.reset();
    if (m_channel)
        m_channel->stop();
}

void VideoStream::resume() {
    if (!m_movie)
        return;
    m_resumedAt = Clock::instance().monotonic();
    if (m_playedBefore < m_sound->length())
        m_channel = m_sound->play({.start = std::chrono::round<Milliseconds>(m_playedBefore)});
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
