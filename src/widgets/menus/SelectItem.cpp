/*
 * Draws a bar of four captions and turns a tap on it into an index. `init` and taps both end in
 * `choose`, which stores the index, moves the highlight and then calls the listener.
 */
#include "widgets/menus/SelectItem.hpp"

#include "platform/core/Numbers.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::widgets {

namespace {

constexpr std::array captions{"X1", "X10", "X50", "MAX"};
constexpr double cellWidth = 88;
constexpr double highlightY = -2;
constexpr double captionY = 17;
constexpr int captionSize = 26;

} // namespace

void SelectItem::onCreate() {
    m_selectImg = &addImage(*this, "sj_fbbj");
    m_selectImg->touched.connect({this, &SelectItem::onBarTouch});
    m_highlight = &addImage(*this, "sj_fban", {0, highlightY});

    for (double x = 0; const char* caption : captions) {
        addLabel(*this, STYLE_BLACK_GROW_30, caption, {x, captionY},
                 {.maxWidth = cellWidth, .align = HAlign::Center, .size = captionSize, .touchable = false});
        x += cellWidth;
    }
}

void SelectItem::init(int selectId) {
    choose(selectId == 0 ? m_index : selectId);
}

void SelectItem::onBarTouch(const TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Ended)
        choose(toInt32(event.touch.locationIn(*m_selectImg).x / m_selectImg->width() * captions.size()));
}

void SelectItem::choose(int index) {
    // A tap on the right edge works out as 4, which is brought down to 3.
    m_index = std::clamp<int>(index, 0, captions.size() - 1);
    m_highlight->setX(m_index * cellWidth);
    callBack(m_index);
}

} // namespace ruvid::widgets
