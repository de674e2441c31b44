/*
 * Fills an item card from the data the window receives, and hides the window when a touch ends.
 */
#include "ui/dialogs/UseOrBuyItemEffect.hpp"

#include "protocol/tables/ShopRows.hpp"
#include "ui/dialogs/ItemCard.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::ui {

UseOrBuyItemEffect::UseOrBuyItemEffect() : m_card(add<ItemCard>()) {}

void UseOrBuyItemEffect::onData() {
    m_card.setHeading(LocaleManager::getString(vars().sell ? "UseOrBuyItemEffect.nygm.@text"
                                                           : "UseOrBuyItemEffect.nysy.@text"));
    // Without an item only the heading changes, and the card's item is left as it was.
    if (const protocol::PsCfgProp* item = vars().info)
        m_card.showItem(item->name(), item->iconRes());
}

// Earlier phases of the touch are ignored, so the card stays up until the finger lifts.
void UseOrBuyItemEffect::onTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Ended)
        hide();
}

} // namespace ruvid::ui
