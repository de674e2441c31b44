/*
 * Builds the button without a caption, then enlarges the label through a copy of its format and
 * adds the shift to the offset it already has.
 */
#include "mine/nextshaft/LongButton.hpp"

#include "ui/controls/Builders.hpp"

namespace ruvid::mine {

namespace {

constexpr double labelSize = 30;

} // namespace

GButton& addLongButton(Sprite& parent, std::string_view style, const Rect& area, double labelShift) {
    GButton& button = addButton(parent, style, {}, area.origin(), {}, area.size());
    TextFormat format = button.labelFormat();
    format.size = labelSize;
    button.setLabelFormat(format);
    button.setLabelOffset(button.labelOffset() + Point(labelShift, 0));
    return button;
}

} // namespace ruvid::mine
