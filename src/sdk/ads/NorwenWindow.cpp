#include "sdk/ads/NorwenWindow.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Shape.hpp"
#include "engine/text/TextField.hpp"
#include "framework/log/Log.hpp"
#include "platform/graphics/BandDecoder.hpp"
#include "platform/graphics/ScreenPicture.hpp"
#include "platform/network/Loader.hpp"
#include "platform/services/Browser.hpp"
#include "ui/stage/StageManager.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/video/VideoPlayer.hpp"

namespace ruvid::sdk {

using platform::Loader;

namespace {

constexpr double clickAreaTop = 100;

constexpr double countdownWidth = 100;
constexpr double countdownSize = 30;
constexpr Point countdownMargin{20, 12};

constexpr Point closeMargin{110, 30};
constexpr Point closeCenter{40, 40};
constexpr double closeRadius = 35;
constexpr Shape::Fill closeFill{0xFFFFFF, 0.3};
constexpr Shape::Stroke closeStroke{3, 0x008888, 0.9};

/// The last frame stays this long, so that nothing flashes up between it and the picture.
constexpr Milliseconds videoAfterglow = 500ms;

} // namespace

NorwenWindow::NorwenWindow() : m_screen(StageManager::fullScreenWidth(), StageManager::fullScreenHeight()) {
    addClickArea();
    addCountdown();
    addCloseButton();
}

NorwenWindow::~NorwenWindow() = default;

void NorwenWindow::addClickArea() {
    auto& area = addAt<Quad>({0, clickAreaTop}, m_screen);
    area.setAlpha(0);
    area.tapped.connect({this, &NorwenWindow::openLink});
}

void NorwenWindow::addCountdown() {
    const TextFormat format{.font = FontManager::FONT_NAME_BLACK30(),
                            .size = countdownSize,
                            .color = 0xFFFFFF,
                            .align = HAlign::Right,
                            .glow = engine::Glow{}};
    m_countdown = &addAt<TextField>({m_screen.width - countdownWidth - countdownMargin.x, countdownMargin.y},
                                    "", format);
    m_countdown->setWidth(countdownWidth);
    m_countdown->setTouchable(false);
}

void NorwenWindow::addCloseButton() {
    m_closeButton = &addAt<Shape>({m_screen.width - closeMargin.x, closeMargin.y});
    m_closeButton->setName("houseAdClose");
    m_closeButton->drawCircle(closeCenter, closeRadius, closeFill, closeStroke);
    m_closeButton->drawLine({20, 20}, {60, 60}, closeStroke);
    m_closeButton->drawLine({20, 60}, {60, 20}, closeStroke);
    m_closeButton->tapped.connect({this, &NorwenWindow::removeFromParent});
}

void NorwenWindow::open(const HouseAd& ad, Callback<> onVideoStart, Callback<> onVideoEnd) {
    m_link = ad.link;
    m_onVideoStart = std::move(onVideoStart);
    m_onVideoEnd = std::move(onVideoEnd);
    m_closeButton->setVisible(false);
    loadPicture(ad.picture);

    dropVideo();
    StageManager::gpuStage().setVisible(false);
    m_video = make<ui::VideoPlayer>(StageManager::nativeStage(), StageManager::scaleFactor());
    m_video->progressed.connect({this, &NorwenWindow::onVideoProgress});
    m_video->play(ad.video, {this, &NorwenWindow::onVideoEnd});
    StageManager::nativeStage().addChild(*this);
}

void NorwenWindow::loadPicture(const std::string& address) {
    m_pictureDecoding.reset();
    if (m_picture)
        removeChild(*std::exchange(m_picture, nullptr));
    if (!address.empty())
        m_pictureLoad =
            Loader::instance().load({.url = address, .largestBody = platform::ScreenPicture::largestFile},
                                    {this, &NorwenWindow::onPictureLoaded});
}

void NorwenWindow::onPictureLoaded(platform::Response& response) {
    if (response.isTooLong)
        return logDamagedPicture(response.errorText);
    if (!response.ok())
        return Log::error(this, response.errorText);
    // The picture covers the screen, and the shipped one is 720 by 1280. One larger than a phone's screen
    // would only cost its first frame, which uploads it whole: in the release build, with the frame read
    // back, 7 ms for the shipped one, 18 to 24 ms at 1440 by 3200, and 330 to 600 ms at 8192 square.
    if (!fitsTheScreen(response.body))
        return logDamagedPicture();
    // A picture from the server list may take seconds to decode, and the game goes on meanwhile.
    m_pictureDecoding = std::make_unique<platform::PolledBands>(
        std::make_shared<const Bytes>(std::move(response.body)), platform::BandDecoder::wholePicture,
        [this](Bitmap& picture, int) { showPicture(std::move(picture)); },
        [this](const platform::PictureError&) { logDamagedPicture(); });
}

bool NorwenWindow::fitsTheScreen(ByteView file) {
    try {
        (void)platform::ScreenPicture::measure(file);
        return true;
    } catch (const platform::PictureError&) {
        return false;
    }
}

void NorwenWindow::logDamagedPicture(std::string_view why) const {
    if (why.empty())
        Log::problem(this, "imageHero format error!!!");
    else
        Log::problem(this, "imageHero format error!!! ", why);
}

void NorwenWindow::showPicture(Bitmap picture) {
    m_picture = make<Image>(Texture::fromBitmap(std::move(picture)));
    m_picture->setSize(m_screen);
    // The close button is there once the video is over, and from then on the picture shows when it is
    // decoded.
    if (m_closeButton->isVisible())
        addChildAt(m_picture, 0);
}

void NorwenWindow::onVideoProgress(Seconds left) {
    m_countdown->setText(std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()));
    std::exchange(m_onVideoStart, nullptr)();
}

void NorwenWindow::onVideoEnd() {
    StageManager::gpuStage().setVisible(true);
    m_dropTimer.start(videoAfterglow, {this, &NorwenWindow::dropVideo});
    Loader::instance().cancel(m_pictureLoad);
    if (m_picture)
        addChildAt(m_picture, 0);
    m_countdown->setText("");
    m_closeButton->setVisible(true);
    std::exchange(m_onVideoEnd, nullptr)();
}

void NorwenWindow::dropVideo() {
    m_dropTimer.stop();
    if (m_video)
        std::exchange(m_video, nullptr)->clear();
}

void NorwenWindow::openLink() const {
    platform::Browser::instance().open(m_link);
}

} // namespace ruvid::sdk
