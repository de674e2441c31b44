/*
 * Shows how long the next shaft still takes and offers two ways to shorten the wait. `updataUI`
 * stores the shaft, sets the price and starts the clock. The video, the payment and the end of the
 * clock all lead to `announce`, whose player update makes the scene refresh itself. Both rewards
 * first check that the stored shaft is still counting down.
 */
#include "mine/nextshaft/CDMineItem.hpp"

#include "framework/events/NResponder.hpp"
#include "framework/number/BigNumberUtil.hpp"
#include "mine/scene/Plate.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "protocol/tables/MineRows.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/stage/ScaleManager.hpp"
#include "widgets/RewardedVideo.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::mine {

namespace {

// Converted to seconds, the unit of `mineUnlockTime`: 1800.
constexpr std::chrono::seconds videoReward = 30min;

constexpr Rect panel{364, 0, 618, 76};
constexpr double timeLeftInset = 18;

constexpr Rect videoButtonArea{364, 84, 300, 96};
constexpr Rect buyOffButtonArea{682, 84, 300, 96};
constexpr Rect buttonIcon{22, 17, 54, 54};
constexpr double captionSize = 30;
constexpr Point captionShift{20, 0};

GButton& addIconButton(Sprite& parent, std::string_view style, const Rect& area, std::string_view icon) {
    GButton& button = addButton(parent, style, {}, area.origin(), {}, area.size());
    setCaptionSize(button, captionSize, captionShift);
    addImage(button, icon, buttonIcon.origin(), buttonIcon.size());
    return button;
}

} // namespace

// The buttons are made in the initializer list because they are held by reference.
CDMineItem::CDMineItem()
    : m_videoButton(addIconButton(*this, STYLE_BTN_FLAT_GREEN_LONG, videoButtonArea, "kcjs_icon_bf")),
      m_buyOff(addIconButton(*this, STYLE_BTN_FLAT_BLUE_LONG, buyOffButtonArea, superCashIcon),
               Currency::Money) {
    add<Plate>(panel);
    m_timeLeft =
        &addCenteredLabel(*this, STYLE_BLACK_GROW_35, {}, {panel.x, panel.y + timeLeftInset}, panel.width);
    m_buyOff.accepted.connect({this, &CDMineItem::buyOff});
    m_videoButton.triggered.connect({this, &CDMineItem::watchVideo});
}

void CDMineItem::updataUI(const NextShaft& shaft) {
    m_shaft = shaft;
    widgets::RewardedVideo::offer(m_videoButton, "-30M");

    // At least one second, so that the clock also runs, and announces its end, when the time has
    // just run out.
    const auto left = std::max<std::int64_t>(NextShaft::secondsLeft(), 1);
    // With 1800 of 7200 seconds left the share is 0.25, and a full price of 40 becomes 10. The
    // lower bound of 1 avoids a division by zero.
    const double share = static_cast<double>(left) / std::max(shaft.row->unlockTimeSeconds(), 1);
    m_buyOff.setPrice(toDecimal(shaft.row->unlockInstantlySuperPropNumber) * share);
    m_buyOff.button().setLabel(BigNumberUtil::print(*m_buyOff.price()));

    m_countDown.start("CDMineItem", left, {this, &CDMineItem::showTimeLeft}, {this, &CDMineItem::announce});
}

void CDMineItem::showTimeLeft(std::int64_t seconds) {
    m_timeLeft->setText(StringUtils::secondToString(seconds, /*reserverMin=*/false));
}

void CDMineItem::watchVideo() {
    if (!ScaleManager::canNotClick())
        widgets::RewardedVideo::play("UnlockMine cd",
                                     {this, [this, shaft = m_shaft] { rewardVideo(shaft); }});
}

void CDMineItem::rewardVideo(const NextShaft& shaft) const {
    // If the shaft was opened or the mine changed during the video, the reward lapses rather than
    // going to another shaft.
    if (!shaft.isStill(NextShaft::State::CountingDown))
        return;
    auto& world = GameWorldModelLocator::instance();
    // Moves the end of the wait forward. If that puts it in the past, the shaft counts as ready.
    world.mineUnlockTime -= videoReward.count();
    world.savePlayerData();
    announce();
}

void CDMineItem::buyOff() const {
    // The state is checked first, so nothing is charged once the wait is over. The update is
    // announced either way, which also refreshes an offer that has gone stale.
    if (m_shaft.isStill(NextShaft::State::CountingDown) && m_buyOff.charge())
        GameWorldModelLocator::instance().mineUnlockTime = model::MineState::unlockBoughtOff;
    announce();
}

void CDMineItem::announce() const {
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
}

} // namespace ruvid::mine
