#pragma once

#include "engine/display/Sprite.hpp"
#include "platform/core/Timer.hpp"
#include "platform/network/Request.hpp"
#include "sdk/ads/HouseAd.hpp"

namespace ruvid::platform {
class Bitmap;
class PolledBands;
} // namespace ruvid::platform

namespace ruvid::engine {
class Image;
class Shape;
class TextField;
} // namespace ruvid::engine

namespace ruvid::ui {
class VideoPlayer;
}

namespace ruvid::sdk {

/// A house ad on the native stage, in device pixels. Its video plays in place of the game, with the seconds
/// that are left; then its picture stays until the player closes it. A tap opens its link at any time.
class NorwenWindow : public Sprite {
public:
    NorwenWindow();
    ~NorwenWindow() override;

    /// Covers the screen. `onVideoStart` is called with the video's first picture, and `onVideoEnd` once:
    /// when the video is over, or cannot be shown.
    void open(const HouseAd& ad, Callback<> onVideoStart, Callback<> onVideoEnd);

    [[nodiscard]] bool isOpen() const { return parent() != nullptr; }

private:
    void addClickArea();
    void addCountdown();
    void addCloseButton();
    void loadPicture(const std::string& address);
    void onPictureLoaded(platform::Response& response);
    [[nodiscard]] static bool fitsTheScreen(ByteView file);
    void logDamagedPicture(std::string_view why = {}) const;
    void showPicture(platform::Bitmap picture);
    void onVideoProgress(Seconds left);
    void onVideoEnd();
    void dropVideo();
    void openLink() const;

    Size m_screen;
    engine::TextField* m_countdown = nullptr;
    engine::Shape* m_closeButton = nullptr;
    std::shared_ptr<engine::Image> m_picture;
    std::shared_ptr<ui::VideoPlayer> m_video;
    platform::RequestId m_pictureLoad{};
    std::unique_ptr<platform::PolledBands> m_pictureDecoding;
    platform::Timer m_dropTimer;
    std::string m_link;
    Callback<> m_onVideoStart;
    Callback<> m_onVideoEnd;
};

} // namespace ruvid::sdk
