/*
 * Adds a boost line below the plate of a counter, with the multiplier at the left and the time
 * left at the right. showBoost sets the line from what its caller passes, while a tap reads the
 * current speed from the world model to decide whether the window with the breakdown opens.
 */
#include "widgets/menus/BoostedPanel.hpp"

#include "framework/number/NumberText.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/WindowInputs.hpp"

namespace ruvid::widgets {

namespace {

constexpr double textX = 50;
constexpr double gapBelowPlate = 10;
constexpr double timeRightMargin = 30;
constexpr Color timeColor = 0xFFC412;
constexpr double helpIconX = 240;
constexpr double touchAreaBelowPlate = 35;
constexpr int timeUnitsShown = 2;

} // namespace

BoostedPanel::BoostedPanel(std::string_view iconName, bool isOnline)
    : AmountPanel(iconName, textX), m_isOnline(isOnline) {
    const Size plate = plateSize();
    const Point boostLine{textX, plate.height + gapBelowPlate};
    m_rateLabel = &addLabel(*this, STYLE_BLACK_GROW_24, {}, boostLine);
    // On a plate 300 wide the label gets 300 - 50 - 30 = 220, so its text ends at x = 270.
    m_timeLabel = &addLabel(
        *this, STYLE_BLACK_GROW_24, {}, boostLine,
        {.maxWidth = plate.width - textX - timeRightMargin, .align = HAlign::Right, .color = timeColor});
    // Invisible, it extends the panel's touch area 35 below the plate, over the boost line.
    add<Quad>(plate.width, plate.height + touchAreaBelowPlate).setAlpha(0);
    m_helpIcon = &addImage(*this, "zjm_zy_wh", {helpIconX, plate.height});

    showBoost(1, 0);
    tapped.connect({this, &BoostedPanel::openBreakdown});
}

void BoostedPanel::showBoost(double multiplier, std::int64_t secondsLeft) {
    const bool boosted = multiplier > 1;
    // A multiplier of 1 shows nothing, 2 shows all three, and 0.5 the help icon alone.
    m_helpIcon->setVisible(multiplier != 1);
    m_rateLabel->setVisible(boosted);
    m_timeLabel->setVisible(boosted);
    if (!boosted)
        return;
    m_rateLabel->setText("x" + numberToString(multiplier));
    // Zero or less stands for a boost without end.
    m_timeLabel->setText(secondsLeft > 0 ? StringUtils::secondToString(secondsLeft, false, timeUnitsShown)
                                         : "∞");
}

void BoostedPanel::openBreakdown() const {
    const auto& world = GameWorldModelLocator::instance();
    if ((m_isOnline ? world.onlineSpeedValue : world.offlineSpeedValue) != 1)
        WindowManager::showWindow(WindowType::WINDOW_INCOME_INCREASE, IncomeIncreaseData{m_isOnline});
}

} // namespace ruvid::widgets
