/*
 * Shows progress towards a milestone with two bars laid over each other, and the bonus below. The
 * lower bar stands for the level after the chosen step and the upper one for the present level, so
 * the part of the lower bar that sticks out is what the step adds. show sets all of it from one
 * offer.
 */
#include "windows/upgrade/MilestoneMeter.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "windows/upgrade/UpgradeOffer.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

namespace {

constexpr double captionHeight = 76;
constexpr double barY = 82;
constexpr double barHeight = 52;
constexpr double bonusY = 186;
constexpr TextLook captionLook{.size = 40};
constexpr TextLook milestoneLook{.size = 52, .align = HAlign::Right, .color = ColorUtil::LABEL_YELLOW};
constexpr TextLook bonusLook{.size = 44, .align = HAlign::Right};
constexpr double bonusIconSize = 72;
constexpr double unearnedAlpha = 0.55;

// Level 30 of milestone 50 gives 0.6. A milestone of 0 gives a full bar and avoids a division by
// zero. The cast is needed, since an integer division would give 0 for every level below the
// milestone.
double shareOf(int level, int milestone) {
    return milestone > 0 ? static_cast<double>(level) / milestone : 1;
}

} // namespace

MilestoneMeter::MilestoneMeter(double width) {
    const Rect captionArea{0, 0, width, captionHeight};
    addText(*this, LocaleManager::getString("UpgradeWindow.nextlevel.@text") + ":", captionArea, captionLook);
    m_milestone = &addText(*this, {}, captionArea, milestoneLook);

    const Rect barArea{0, barY, width, barHeight};
    m_nextBar = &addProgressBar(*this, "bar1", barArea, barGrid);
    m_currentBar = &addProgressBar(*this, "bar", barArea, barGrid);
    // The upper bar covers the same area, so its own background would hide the lower bar.
    m_currentBar->setBackgroundSkin(nullptr);
    m_currentBar->setSize(barArea.size());

    m_bonus = &addAmount(*this, superCashIcon, bonusIconSize, {width, bonusY}, bonusLook);
}

// With level 30, nextLevel 40 and milestone 50, the bars stand at 0.6 and 0.8. The bonus is always
// shown, but dimmed while the chosen step does not earn it.
void MilestoneMeter::show(const UpgradeOffer& offer) {
    m_milestone->setText(fmt::to_string(offer.milestone));
    m_currentBar->setValue(shareOf(offer.level, offer.milestone));
    m_nextBar->setValue(shareOf(offer.nextLevel, offer.milestone));
    m_bonus->setText("+ " + BigNumberUtil::print(offer.bonus));
    m_bonus->setAlpha(offer.earnsBonus() ? 1 : unearnedAlpha);
}

} // namespace ruvid::windows
