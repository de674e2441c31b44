#include "ui/dialogs/ItemCard.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/resources/ResourcePath.hpp"

namespace ruvid::ui {

namespace {

constexpr double captionWidth = 560;
constexpr double captionLeft = ItemCard::cardArea.center().x - captionWidth / 2;
constexpr double headingTop = 294;
constexpr double nameTop = 746;
constexpr Point iconCorner{477, 479};

} // namespace

ItemCard::ItemCard() {
    addImage(*this, "sc_ts_bj");
    addImage(*this, "sc_ts_kp", cardArea.origin());
    m_heading = &addCenteredLabel(*this, STYLE_BLACK_GROW_55, {}, {captionLeft, headingTop}, captionWidth);
    m_name = &addCenteredLabel(*this, STYLE_BLACK_GROW_35, {}, {captionLeft, nameTop}, captionWidth);
    m_icon = &addAt<GIcon>(iconCorner);
}

void ItemCard::setHeading(std::string_view heading) {
    m_heading->setText(heading);
}

void ItemCard::showItem(std::string_view name, int iconRes, double lift) {
    m_name->setText(name);
    m_icon->setSource(ResourcePath::getItemPath(iconRes));
    m_icon->setY(iconCorner.y - lift);
}

} // namespace ruvid::ui
