/*
 * Builds one tile of the calendar and later fills it with a day's reward. The constructor creates
 * every part, with a stand-by amount; setData then puts in the item's pictures and amount and sets
 * the marks for the current day. Both go through showAmount, which lays out the number and its
 * icon anew, since their place depends on the width of the text.
 */
#include "windows/sign/SignItem.hpp"

#include "framework/number/NumberText.hpp"
#include "protocol/messages/DailyBonus.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "windows/shop/ShopTables.hpp"

#include <array>

namespace ruvid::windows {

namespace {

// Indexed by the day minus one. The lookup uses at(), which throws for a day outside 1 to 14, so
// raising DailyReward::cycleDays needs more keys here.
constexpr std::array dayNames{
    "Sign.yi.@text",    "Sign.er.@text",    "Sign.san.@text",    "Sign.si.@text",    "Sign.wu.@text",
    "Sign.liu.@text",   "Sign.qi.@text",    "Sign.ba.@text",     "Sign.jiu.@text",   "Sign.shi.@text",
    "Sign.shiyi.@text", "Sign.shier.@text", "Sign.shisan.@text", "Sign.shisi.@text",
};

constexpr double nameBandHeight = 64;
constexpr Size pictureSize{156, 156};
constexpr double pictureMiddle = 160;

constexpr Size amountIconSize{44, 44};
constexpr double amountMiddle = 233;
constexpr double amountInset = 24;
constexpr double amountIconGap = 2;

constexpr Rect maskGrid{40, 40, 148, 190};

} // namespace

// addFace has to run before addMarks, which places the tick at the position of m_picture.
SignItem::SignItem(int day) : m_day(day) {
    addFace();
    addAmount();
    addMarks();
}

// A special tile covers two narrow ones and the gap between them: 2 * 228 + 8 = 464. SignWindow's
// grid counts on this width.
Size SignItem::tileSize() const {
    return isSpecial() ? Size(2 * narrowSize.width + gap, narrowSize.height) : narrowSize;
}

void SignItem::addFace() {
    const double width = tileSize().width;
    addImage(*this, isSpecial() ? "qd_jp_bj2" : "qd_jp_bj");
    addText(*this, LocaleManager::getString(dayNames.at(m_day - 1)), {0, 0, width, nameBandHeight},
            {.align = HAlign::Center});
    m_picture = &addAt<GIcon>({width / 2, pictureMiddle}, ImageSource(), pictureSize);
    m_picture->centerPivot();
}

void SignItem::addAmount() {
    m_amountIcon = &add<GIcon>(ImageSource(), amountIconSize);
    m_amount = &addLabel(*this, STYLE_BLACK_GROW_35, {}, {}, {.size = 38});
    showAmount("30");
}

void SignItem::addMarks() {
    m_todayFrame = &addImage(*this, isSpecial() ? "qd_jp_bj4" : "qd_jp_bj3");
    m_todayFrame->setName("today");
    m_todayFrame->setVisible(false);

    // The mask and the tick share one parent, so setData can show or hide both with a single call.
    m_pastMark = &add<Sprite>();
    m_pastMark->setName("past");
    m_pastMark->setVisible(false);
    addPanel(*m_pastMark, "qd_jp_zz", Rect(tileSize()), maskGrid);
    addImage(*m_pastMark, "qd_dh", m_picture->position()).centerPivot();
}

// With dayNum 5, day 4 is ticked off, day 5 is framed and day 6 has neither mark.
void SignItem::setData(const protocol::PsDailyBonusItemInfo& data, int dayNum) {
    m_todayFrame->setVisible(m_day == dayNum);
    m_pastMark->setVisible(m_day < dayNum);

    // An item that the tables lack empties both pictures, so that none from earlier data stays;
    // the amount is still shown.
    const protocol::PsCfgProp* item = ShopTables::item(data.propId());
    m_picture->setSource(item ? ResourcePath::getItemPath(item->iconRes()) : ImageSource());
    m_amountIcon->setSource(item ? ResourcePath::getItemPath(item->icon2Res()) : ImageSource());
    showAmount(numberToString(data.payableNumber()));
}

// Lays the pair out from the right edge. On a tile 228 wide, a number 60 wide starts at 228 - 24 -
// 60 = 144, and the icon at 144 - 2 - 44 = 98. The text must be set first, because the label's
// width is read right after.
void SignItem::showAmount(std::string_view amount) {
    m_amount->setText(amount);
    const double left = tileSize().width - amountInset - m_amount->width();
    m_amount->setPosition(left, amountMiddle - m_amount->height() / 2);
    m_amountIcon->setPosition(left - amountIconGap - amountIconSize.width,
                              amountMiddle - amountIconSize.height / 2);
}

} // namespace ruvid::windows
