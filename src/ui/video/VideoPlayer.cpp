/*
 * Plays a video by painting the stream's pictures into a texture at the bottom of the stage.
 * play() opens the stream and shows the loading circle, which goes at the first picture or after
 * two seconds. An end, a failure or a platform that is not native leads to complete(), which gives
 * up the callback as it calls it. clear() drops the callback, the stream and the picture, and
 * m_over stays set from then on.
 */
#include "ui/video/VideoPlayer.hpp"

#include "engine/display/Sprite.hpp"
#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/video/VideoStream.hpp"
#include "ui/sound/SoundManager.hpp"
#include "ui/video/LoadingCicle.hpp"

namespace ruvid::ui {

namespace {

constexpr Milliseconds longestLoading = 2s;

Rect screen() {
    return Rect(platform::AppWindow::instance().screenSize());
}

} // namespace

VideoPlayer::VideoPlayer(Sprite& stage, double scale)
    : m_stage(shared(stage)), m_loadingCircle(make<LoadingCicle>()) {
    m_loadingCircle->setScale(scale);
    m_loadingCircle->setTouchable(false);
}

VideoPlayer::~VideoPlayer() {
    // The stage shares ownership of the circle and the picture, so they would stay on it after the
    // player is gone.
    hideLoading();
    removePicture();
}

void VideoPlayer::play(const std::string& videoURL, Callback<> onComplete) {
    m_onComplete = std::move(onComplete);
    // Posted rather than called, so that the callback does not run inside play(). This also
    // answers a call made after the video is over.
    if (m_over || !SystemManager::isNativeApplication())
        return platform::EventLoop::instance().post({this, &VideoPlayer::complete});
    if (m_stream)
        return;

    showLoading();
    Log::log(this, "onStageVideoState:", "available");
    Log::log(this, "toggleStageVideo:", true);
    Log::log(this, "play:", videoURL);
    m_address = videoURL;
    m_stream = make<platform::VideoStream>(videoURL);
    m_stream->pictureChanged.connect({this, &VideoPlayer::showPicture});
    m_stream->ended.connect({this, &VideoPlayer::onEnded});
    m_stream->failed.connect({this, &VideoPlayer::onFailed});
    SoundManager::instance().effectsSwitched.connect({this, &VideoPlayer::followSoundSwitch});
    // The signal reports only later switches, so the present state is applied at once.
    followSoundSwitch();
}

void VideoPlayer::clear() {
    Log::log(this, "clear");
    m_over = true;
    // A complete() that is already posted then finds no callback.
    m_onComplete = {};
    m_stream.reset();
    hideLoading();
    removePicture();
}

void VideoPlayer::showLoading() {
    m_loadingCircle->setPosition(screen().center());
    if (const auto stage = m_stage.lock())
        stage->addChild(m_loadingCircle);
    m_loadingTimer.start(longestLoading, {this, &VideoPlayer::hideLoading});
}

void VideoPlayer::hideLoading() {
    m_loadingTimer.stop();
    m_loadingCircle->removeFromParent();
}

void VideoPlayer::addPicture() {
    const Size size = m_stream->size();
    m_picture = make<Image>(Texture::fromBitmap(Bitmap(toInt32(size.width), toInt32(size.height)), "video"));
    m_picture->setPivot(Rect(size).center());
    m_picture->setPosition(screen().center());
    // The whole video stays visible: 1280 by 720 on a screen of 2560 by 1600 is doubled to 2560 by
    // 1440, with 80 left free above and below.
    m_picture->setScale(size.scaleToFit(screen().size()));
    m_picture->setTouchable(false);
    if (const auto stage = m_stage.lock())
        stage->addChildAt(m_picture, 0);
}

void VideoPlayer::removePicture() {
    if (m_picture)
        std::exchange(m_picture, nullptr)->removeFromParent();
}

void VideoPlayer::showPicture() {
    if (!m_picture) {
        Log::log(this, "stageVideoStateChange:", "software");
        hideLoading();
        addPicture();
    }

    // A listener may clear the player, or destroy it.
    const auto stream = m_stream;
    const TexturePtr picture = m_picture->texture();
    progressed.emit(stream->timeLeft());
    // Works on the two locals alone, since the player may be gone after the signal.
    stream->paint(picture->page().edit(Rect(picture->size())));
}

void VideoPlayer::followSoundSwitch() {
    // The switch stays connected after clear(), when there is no stream.
    if (m_stream)
        m_stream->setMuted(SoundManager::instance().effectsMuted());
}

void VideoPlayer::onEnded() {
    Log::log(this, "onPlayStatus:", "complete");
    complete();
}

void VideoPlayer::onFailed(const std::string& reason) {
    Log::problem(this, "Cannot play ", m_address, ": ", reason);
    complete();
}

void VideoPlayer::complete() {
    Log::log(this, "postComplete:called");
    m_over = true;
    hideLoading();
    // Emptied before the call, so it cannot run twice, and no member is used afterwards, as the
    // callback may destroy the player.
    std::exchange(m_onComplete, {})();
}

} // namespace ruvid::ui
