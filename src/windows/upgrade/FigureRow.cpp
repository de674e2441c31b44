/*
 * Shows one entry of stationFigures as a row: icon, label, present value and gain. The parts are
 * made once, and show fills them for a figure and the value it would have after the chosen step.
 * The unit of the figure decides how the numbers are written and whether the cash icon appears.
 */
#include "windows/upgrade/FigureRow.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "framework/number/NumberText.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::windows {

namespace {

// The y values here and below count from the middle of the row, so the icon reaches from 52 above
// it to 48 below.
constexpr Rect iconArea{26, -52, 100, 100};
constexpr Rect labelArea{150, -42, 390, 80};
constexpr TextLook labelLook{.size = 40};

constexpr double rightInset = 32;
constexpr double valueY = -28;
constexpr TextLook valueLook{.size = 42, .align = HAlign::Right};
constexpr double valueIconSize = 54;
constexpr double gainY = 6;
constexpr double gainHeight = 50;
constexpr TextLook gainLook{.size = 36, .align = HAlign::Right, .color = ColorUtil::GREEN};

// Counts are written as ordinary numbers; both cash units go through BigNumberUtil, which takes
// the BigDecimal itself.
std::string textOf(const BigDecimal& value, StationFigure::Unit unit) {
    return unit == StationFigure::Unit::Count ? numberToString(value.toNumber())
                                              : BigNumberUtil::print(value);
}

} // namespace

// The background starts with height 0 and stays unseen until setHeight is called. Members are
// initialised in the order of their declaration, so the background is added before the parts that
// stand on it.
FigureRow::FigureRow(std::string_view background, double width)
    : m_background(&addPanel(*this, background, {0, 0, width, 0}, rowGrid)),
      m_icon(&addImage(*this, "upgrade_info_icon00", iconArea.origin(), iconArea.size())),
      m_label(&addText(*this, {}, labelArea, labelLook)),
      m_value(&addAmount(*this, cashIcon, valueIconSize, {width - rightInset, valueY}, valueLook)),
      m_gain(&addText(*this, {}, {0, gainY, width - rightInset, gainHeight}, gainLook)) {}

// nextValue must be the same figure at the chosen level, in the same unit. For a value of 120 and
// a nextValue of 150 the gain is 30.
void FigureRow::show(const StationFigure& figure, const BigDecimal& nextValue) {
    using enum StationFigure::Unit;
    m_icon->setTexture(findTexture(figure.icon));
    m_label->setText(LocaleManager::getString(figure.labelKey));

    // Only the present value is written as a rate; the gain below goes through textOf for every
    // unit.
    if (figure.unit == CashPerSecond)
        m_value->setText(perSecond(figure.value));
    else
        m_value->setText(textOf(figure.value, figure.unit));
    m_value->icon().setVisible(figure.unit != Count);
    m_value->label().setColor(figure.isBoosted ? ColorUtil::GREEN : ColorUtil::WHITE);

    m_gain->setText("+ " + textOf(nextValue - figure.value, figure.unit));
}

// Moves the background up by half its height to keep it centred on the origin: a height of 120
// spans -60 to 60. The other parts stay where they are.
void FigureRow::setHeight(double height) {
    m_background->setHeight(height);
    m_background->setY(-height / 2);
}

} // namespace ruvid::windows
