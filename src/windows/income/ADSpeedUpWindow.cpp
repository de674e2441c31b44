/*
 * Offers a video that lengthens the income boost of the current mine, and shows the time left. The
 * widgets are built once in initialize; opening the window drops a spent boost, subscribes to the
 * time text and redraws. A finished video extends the boost and redraws through the same
 * showBoost, while closing the window ends the subscription.
 */
#include "windows/income/ADSpeedUpWindow.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "engine/display/MovieClip.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/system/SystemManager.hpp"
#include "framework/text/StringUtil.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/RewardedVideo.hpp"
#include "widgets/parts/Skins.hpp"
#include "widgets/tutorial/ButtonHint.hpp"

namespace ruvid::windows {

namespace {

// The invitation and the time left overlap on the dialog, so showBoost makes just one of them
// visible.
constexpr Rect invitationArea{20, 630, 727, 320};
constexpr Rect timeLeftArea{20, 640, 727, 200};
constexpr TextLook infoLook{.size = 46, .align = HAlign::Center};
constexpr Rect barArea{54, 856, 659, 60};

} // namespace

ADSpeedUpWindow::ADSpeedUpWindow() : VideoOfferDialog("AD.speedup.@text", "ad_speedup") {}

void ADSpeedUpWindow::initialize() {
    VideoOfferDialog::initialize();
    addBoostState();
    addWatchButton();
}

void ADSpeedUpWindow::addBoostState() {
    m_invitation =
        &addText(*this, LocaleManager::getString("system.levelDesc.@text"), invitationArea, infoLook);
    m_timeLeft = &addText(*this, {}, timeLeftArea, infoLook);
    m_bar = &addProgressBar(*this, "bar2", barArea, barGrid);
}

void ADSpeedUpWindow::addWatchButton() {
    m_video = &addVideoButton(*this, {}, {centerX, buttonsY}, {this, &ADSpeedUpWindow::watchVideo});

    m_pointer = &widgets::ButtonHint::addFrame(content(), "D", *m_video);
    m_pointer->setScale(m_video->initScale());
}

void ADSpeedUpWindow::onOpen() {
    VideoOfferDialog::onOpen();
    // Done before showBoost below, so that the window is drawn from the boost's state after the
    // clearing.
    AdModelLocator::forgetSpentBoost();

    // There is a single callback slot, shared through the model: it is filled while the window is
    // open and emptied in onClose, so that updates do not reach a closed window.
    AdModelLocator::instance().windowCallback = {this, &ADSpeedUpWindow::showTimeLeft};
    m_pointer->setVisible(GameWorldModelLocator::instance().newbiArrowAD());
    showBoost();
}

void ADSpeedUpWindow::onClose() {
    VideoOfferDialog::onClose();
    AdModelLocator::instance().windowCallback = {};
}

void ADSpeedUpWindow::showBoost() {
    const std::int64_t secondsLeft = AdModelLocator::getSpeedupLeftTime(GameWorldModelLocator::instance());
    const bool isRunning = secondsLeft > 0;

    // Both states are set on each call, since a video can turn the invitation into a running boost
    // while the window stays open.
    m_invitation->setVisible(!isRunning);
    m_timeLeft->setVisible(isRunning);
    showTimeLeft(StringUtils::secondToString(secondsLeft));
    m_bar->setVisible(isRunning);
    // The cast keeps the fraction: a quarter of the longest boost gives 0.25, where whole-number
    // division would give 0 for anything short of the full length.
    m_bar->setValue(static_cast<double>(secondsLeft) / AdModelLocator::longestBoost);
    widgets::RewardedVideo::offer(
        *m_video, LocaleManager::getString(isRunning ? "AD.lookMore.@text" : "AD.look.@text"));
}

void ADSpeedUpWindow::showTimeLeft(const std::string& timeLeft) {
    // A mine without a table entry leaves its name blank; the time and the factor are still shown.
    const auto* mine =
        config::RuvidMetadataManager::instance().getMineItem(GameWorldModelLocator::instance().curMinefiedld);
    m_timeLeft->setText(StringUtil::substitute(LocaleManager::getString("AD.speedupinfo.@text"),
                                               mine ? mine->name() : "", timeLeft, "x2"));
}

void ADSpeedUpWindow::watchVideo() {
    auto& player = LoginModelLocator::instance();
    // Recorded and saved before the video plays, so the hint counts as used even if the player
    // breaks the video off. The boost itself waits for completeHandler.
    player.isFirstAD = true;
    SystemManager::saveModel(player);
    m_pointer->setVisible(false);
    NResponder::dispatch(ApplicationCMD::TUTORIALHIDE, config::TutorialHint::Ad);

    widgets::RewardedVideo::play("ADSpeedUpWindow--2x income", {this, &ADSpeedUpWindow::completeHandler});
}

void ADSpeedUpWindow::completeHandler() {
    AdModelLocator::extendBoost(GameWorldModelLocator::instance().curMinefiedld);
    showBoost();
}

} // namespace ruvid::windows
