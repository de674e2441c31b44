/*
 * Sells the unlocking of the next shaft and starts its waiting time. `updataUI` passes the price
 * to the offer, whose reviews colour the cost and whose accepted tap leads to `unlock`. That
 * charges the wallet, sets the time at which the wait ends and announces the change.
 */
#include "mine/nextshaft/UnlockMineItem.hpp"

#include "config/ColorUtil.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/scene/Plate.hpp"
#include "mine/scene/SceneArt.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "protocol/tables/MineRows.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/AmountTag.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::mine {

namespace {

constexpr Rect panel{430, -14, 486, 132};
constexpr Point buttonPosition{454, 10};
constexpr Point padlockPosition{22, 10};
constexpr Point costTitlePosition{570, 10};
constexpr Point costPosition{656, 27};
constexpr Point durationPosition{570, 60};

} // namespace

UnlockMineItem::UnlockMineItem()
    : m_offer(addButton(*this, STYLE_BUTTON_BLUE_SMALL, {}, buttonPosition, {}), Currency::Gold),
      m_costTitle(addLabel(*this, STYLE_BLACK_GROW_30, {}, costTitlePosition)),
      m_cost(addAt<widgets::AmountTag>(costPosition, cashIcon, STYLE_BLACK_GROW_30)),
      m_duration(addLabel(*this, STYLE_BLACK_GROW_30, {}, durationPosition)) {
    // The plate goes in at index 0 because the button and the labels were already added by the
    // initialisers; at the end of the list it would cover them.
    addChildAt(make<Plate>(panel), 0);
    m_offer.button().addAt<Image>(padlockPosition, art::scene("kcjs_icon_suo"));
    m_offer.accepted.connect({this, &UnlockMineItem::unlock});
    m_offer.reviewed.connect({this, &UnlockMineItem::showAffordable});
}

void UnlockMineItem::updataUI(const NextShaft& shaft) {
    // Kept for `unlock`, which runs at a later tap and has no row to read.
    m_lockSeconds = shaft.row->unlockTimeSeconds();
    m_offer.setPrice(toDecimal(shaft.row->unlockPropNumber));
    // Reads back the price set just above, so the amount shown is the one that will be charged.
    m_cost.show(*m_offer.price());
    m_costTitle.setText(LocaleManager::getString("UnlockmineItem.cost.@text") + ":");
    m_duration.setText(LocaleManager::getString("UnlockmineItem.time.@text") + ":" +
                       StringUtils::secondToString(m_lockSeconds, false));
}

void UnlockMineItem::showAffordable(bool affordable) {
    // Only the cost turns red; the duration keeps its colour, as it does not depend on the wallet.
    for (GLabel* label : {&m_costTitle, &m_cost.label()})
        label->setColor(affordable ? ColorUtil::WHITE : ColorUtil::RED);
}

void UnlockMineItem::unlock() const {
    // The offer does not charge on a tap, so it happens here, and a failed charge leaves the world
    // as it was.
    if (!m_offer.charge())
        return;
    auto& world = GameWorldModelLocator::instance();
    // Stores the end of the wait, not its length: at time 1000, a lock of 60 seconds gives 1060.
    world.mineUnlockTime = StringUtils::getUtcTimes() + m_lockSeconds;
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    sdk::FirebaseManager::instance().event("unLock_mine", "level", std::to_string(world.shaftCount()),
                                           "goldValue", LoginModelLocator::instance().goldValue->toString());
}

} // namespace ruvid::mine
