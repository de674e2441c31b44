/*
 * Settles the earnings of the player's absence once, through either the plain button or a video.
 * Opening the window shows the stored value, or marks it as settled and closes when there is none.
 * Both buttons end in collect, which uses the world's haveGetIdleValue flag to pay a single time,
 * applies the offline multiplier and credits the gold.
 */
#include "windows/income/IdleCollectWindow.hpp"

#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/RewardedVideo.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

namespace {

constexpr int videoFactor = 2;

constexpr Rect greetingArea{20, 640, 727, 70};
constexpr TextLook greetingLook{.size = 42, .align = HAlign::Center};
constexpr Rect timeAwayArea{20, 714, 727, 80};
constexpr TextLook timeAwayLook{.size = 52, .align = HAlign::Center, .color = ColorUtil::LABEL_YELLOW};
constexpr Rect amountArea{103, 814, 560, 120};
constexpr double videoButtonX = 205;
constexpr double collectButtonX = 584;

} // namespace

IdleCollectWindow::IdleCollectWindow() : VideoOfferDialog("AD.collectTitle.@text", "ad_collect") {}

void IdleCollectWindow::initialize() {
    VideoOfferDialog::initialize();
    // Without a close button, the window's own ways out are the two that pay.
    closeBtn().setVisible(false);
    addSummary();
    addButtons();
}

void IdleCollectWindow::addSummary() {
    addText(*this, LocaleManager::getString("system.leaveDesc.@text"), greetingArea, greetingLook);
    m_timeAway = &addText(*this, {}, timeAwayArea, timeAwayLook);
    m_amount = &addAmountPlate(*this, "capital_4001", amountArea);
}

void IdleCollectWindow::addButtons() {
    m_video = &addVideoButton(*this, {}, {videoButtonX, buttonsY}, {this, &IdleCollectWindow::watchVideo});
    addActionButton(*this, STYLE_BTN_FLAT_GREEN_LONG, LocaleManager::getString("system.collectBtn.@text"),
                    {collectButtonX, buttonsY}, {this, [this] { collect(1); }});
}

void IdleCollectWindow::onOpen() {
    VideoOfferDialog::onOpen();
    // Counted even when the window closes at once below, so that a video begun in an earlier
    // opening no longer matches.
    ++m_opening;

    auto& world = GameWorldModelLocator::instance();
    const std::int64_t secondsAway = world.getPastTime();
    if (secondsAway <= 0 || world.idleCollectValue.isZero()) {
        // With no time away or no earnings there is nothing to collect, so the flag is set here in
        // place of collect.
        world.haveGetIdleValue = true;
        return hide();
    }
    m_timeAway->setText(StringUtils::secondToString(secondsAway, /*reserverMin=*/false));
    m_amount->show(world.idleCollectValue);
    widgets::RewardedVideo::offer(
        *m_video, fmt::format("{}X{}", LocaleManager::getString("system.collectBtn.@text"), videoFactor));
}

void IdleCollectWindow::watchVideo() {
    // The lambda keeps the number of the opening in which the video began. If it began in opening
    // 3 and the window has since been opened again as 4, its reward is dropped and cannot double
    // the newer earnings.
    widgets::RewardedVideo::play("IdleCollectWindow--Free money double", {this, [this, opening = m_opening] {
                                                                              if (opening == m_opening)
                                                                                  collect(videoFactor);
                                                                          }});
}

void IdleCollectWindow::collect(int factor) {
    hide();
    auto& world = GameWorldModelLocator::instance();
    // Sets the flag and reads its old value in one step, so when the plain button has already
    // paid, a video that ends later in the same opening adds nothing.
    if (std::exchange(world.haveGetIdleValue, true))
        return;

    // The item multiplier and the button's factor multiply each other: earnings of 100 with a
    // multiplier of 3 pay 300, or 600 after a video.
    const double multiplier = ItemModelLocator::instance().getSpeedValue(/*isonline=*/false);
    // The product is stored back, so from here on the world holds the amount paid, not the raw
    // earnings. The flag above keeps a second call from multiplying it again.
    world.idleCollectValue = world.idleCollectValue * (multiplier * factor);
    LoginModelLocator::instance().credit(Currency::Gold, world.idleCollectValue);
    NResponder::dispatch(ApplicationCMD::GET_MONEY_EFFECT, Currency::Gold);
}

} // namespace ruvid::windows
