/*
 * Builds a counter from a plate, an icon and a centred label, of which setAmount changes the text.
 */
#include "widgets/menus/AmountPanel.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::widgets {

namespace {

constexpr Point iconPlace{-50, -15};
constexpr double iconScale = 1.1;
constexpr double labelY = 10;
constexpr double labelWidth = 210;

} // namespace

// Members are built in the order of their declaration, which puts the icon over the plate.
AmountPanel::AmountPanel(std::string_view iconName, double labelX)
    : m_plate(addImage(*this, "zjm_zy_slbj")),
      m_icon(addImage(*this, iconName, iconPlace)),
      m_label(addCenteredLabel(*this, STYLE_BLACK_GROW_35, {}, {labelX, labelY}, labelWidth)) {
    m_icon.setScale(iconScale);
}

void AmountPanel::setAmount(std::string_view text) {
    m_label.setText(text);
}

} // namespace ruvid::widgets
