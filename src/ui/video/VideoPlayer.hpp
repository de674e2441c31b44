#pragma once

#include "platform/core/Timer.hpp"

#include <string>

namespace ruvid::engine {
class Image;
class Sprite;
} // namespace ruvid::engine

namespace ruvid::platform {
class VideoStream;
}

namespace ruvid::ui {

class LoadingCicle;

/// Plays one video over the whole screen, beneath whatever else is on the native stage, and tells its owner
/// when it is over. Its sound is heard while the effects are. The last picture stays until the player is
/// cleared or destroyed.
class VideoPlayer : public Owner {
public:
    /// `scale` is that of the loading circle.
    explicit VideoPlayer(engine::Sprite& stage, double scale = 1);
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;
    ~VideoPlayer() override;

    /// `onComplete` is called once, from the loop, when the video has ended or cannot be shown.
    /// A player plays one video: a second call only replaces the callback.
    void play(const std::string& videoURL, Callback<> onComplete = {});

    /// Stops the video and takes it away, without calling back.
    void clear();

    /// With every picture: how much of the video is left.
    Signal<Seconds> progressed;

private:
    void showLoading();
    void hideLoading();
    void addPicture();
    void removePicture();
    void showPicture();
    void followSoundSwitch();
    void onEnded();
    void onFailed(const std::string& reason);
    void complete();

    std::weak_ptr<engine::Sprite> m_stage;
    std::shared_ptr<LoadingCicle> m_loadingCircle;
    std::shared_ptr<engine::Image> m_picture;
    std::shared_ptr<platform::VideoStream> m_stream;
    /// For the report of a video that fails.
    std::string m_address;
    platform::Timer m_loadingTimer;
    Callback<> m_onComplete;
    bool m_over = false;
};

} // namespace ruvid::ui
