#include "ui/dialogs/UseOrBuyItemEffect.hpp"

#include "protocol/tables/ShopRows.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::ui {

namespace {

constexpr Point cardCorner{435, 384};
constexpr Point headingCorner{435, 292};
constexpr double headingWidth = 276;
constexpr Point nameCorner{415, 744};
constexpr double nameWidth = 316;
constexpr Point iconCorner{477, 479};

std::string heading(bool bought) {
    return LocaleManager::getString(bought ? "UseOrBuyItemEffect.nygm.@text"
                                           : "UseOrBuyItemEffect.nysy.@text");
}

} // namespace

UseOrBuyItemEffect::UseOrBuyItemEffect() {
    addImage(*this, "sc_ts_bj");
    addImage(*this, "sc_ts_kp", cardCorner);
    m_buyOrSellLabel =
        &addCenteredLabel(*this, STYLE_BLACK_GROW_55, heading(true), headingCorner, headingWidth);
    m_nameLabel =
        &addCenteredLabel(*this, STYLE_BLACK_GROW_35, LocaleManager::getString("system.leaveDesc.@text"),
                          nameCorner, nameWidth);
    m_icon = &addAt<GIcon>(iconCorner);
}

void UseOrBuyItemEffect::onData() {
    m_buyOrSellLabel->setText(heading(vars().sell));
    if (const protocol::PsCfgProp* item = vars().info) {
        m_icon->setSource(ResourcePath::getItemPath(item->iconRes()));
        m_nameLabel->setText(item->name());
    }
}

void UseOrBuyItemEffect::onTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Ended)
        hide();
}

} // namespace ruvid::ui
