/*
 * Shows a station's level by reading it from the game model at each refresh, and keeps no copy of
 * it. `updata` renews the texts and the arrow. `updateArrow` also runs by itself, when the
 * player's gold changes or when the station's skill factors do. A tap opens the upgrade window and
 * changes nothing here, so a new level appears with the next `updata`.
 */
#include "mine/stations/UpgradeButton.hpp"

#include "mine/stations/UpItem.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::mine {

namespace {

constexpr double buttonWidth = 130;
constexpr Point captionPosition{0, 20};
constexpr Point levelPosition{0, 60};
constexpr Point arrowPosition{-20, -25};

/// The elevator and the warehouse rest their arrow at this level, though the upgrade window takes them on to
/// their cap.
constexpr int haulersArrowPause = 2000;

bool isArrowPaused(StationId station, int level) {
    // An exact match: the warehouse rests its arrow at 2000, but not at 1999 or 2001. Stations of
    // type `RUVID` never pause.
    return station.type != WorkerType::RUVID && level == haulersArrowPause;
}

} // namespace

UpgradeButton::UpgradeButton(StationId station)
    : m_station(station),
      m_button(&addSkinButton(*this, "button_bluebig", {}, {this, &UpgradeButton::upgreadHandler})),
      m_caption(&addCenteredLabel(*this, STYLE_BLACK_GROW_30, {}, captionPosition, buttonWidth)),
      m_level(&addCenteredLabel(*this, STYLE_BLACK_GROW_35, {}, levelPosition, buttonWidth)),
      m_arrow(&addAt<UpItem>(arrowPosition)) {
    // The labels lie over the button and would otherwise catch taps meant for it.
    m_caption->setTouchable(false);
    m_level->setTouchable(false);
}

void UpgradeButton::onCreate() {
    LoginModelLocator::instance().bind(&LoginModelLocator::goldValue, {this, &UpgradeButton::updateArrow});
}

void UpgradeButton::updata() {
    // The constructor leaves both labels empty, so the button has no text until this has run.
    m_caption->setText(LocaleManager::getString("UpgradeWindow.level.@text"));
    m_level->setText(std::to_string(GameWorldModelLocator::instance().stationLevel(m_station)));
    updateArrow();
}

void UpgradeButton::updateArrow() {
    const auto& world = GameWorldModelLocator::instance();
    const int level = world.stationLevel(m_station);
    // The comparison with the cap is strict, so a station that has reached its cap shows no arrow.
    const bool canRise = level < model::Formulas::levelCap(m_station.type) &&
                         !isArrowPaused(m_station, level) && world.getMaxLevle(m_station) >= level;
    m_arrow->setLevel(canRise ? UpItem::arrowCount : 0);
}

void UpgradeButton::upgreadHandler() const {
    WindowManager::showWindow(WindowType::WINDOW_UPGRADE, m_station);
}

} // namespace ruvid::mine
