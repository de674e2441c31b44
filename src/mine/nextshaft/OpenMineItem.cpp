/*
 * Sells the next shaft through two buttons and opens it after a blast animation. A tap stores the
 * terms in `m_deal` and swaps the buttons for the clip; the end of the clip brings the buttons
 * back and hands the terms to `open`, which checks them again, charges the wallet and changes the
 * world. Until then the player has paid nothing.
 */
#include "mine/nextshaft/OpenMineItem.hpp"

#include "framework/events/NResponder.hpp"
#include "mine/nextshaft/OpenButton.hpp"
#include "mine/scene/SceneArt.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "protocol/tables/MineRows.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/controls/GButton.hpp"
#include "widgets/tutorial/ButtonHint.hpp"

namespace ruvid::mine {

namespace {

constexpr Point superCashButtonPosition{300, 0};
constexpr Point cashButtonPosition{682, 0};
constexpr Point blastPosition{430, -50};
constexpr double blastFps = 12;

/// Leads a new player to the second shaft. Its arrow keeps off the price.
constexpr widgets::ButtonHint::Step openStep{"openMine", "openMineBtn", "C", {0, -44}};

} // namespace

OpenMineItem::OpenMineItem()
    : m_buttons(add<Sprite>()),
      m_superCashButton(m_buttons.addAt<OpenButton>(superCashButtonPosition, Currency::Money)),
      m_cashButton(m_buttons.addAt<OpenButton>(cashButtonPosition, Currency::Gold)),
      m_hint(m_cashButton.add<widgets::ButtonHint>(m_cashButton.offer().button(), openStep)),
      m_blast(addAt<MovieClip>(blastPosition, art::frames("minelayer"), blastFps)) {
    for (OpenButton* button : {&m_superCashButton, &m_cashButton})
        button->offer().accepted.connect({this, &OpenMineItem::blast});
    m_blast.stop();
    m_blast.setVisible(false);
    m_blast.completed.connect({this, &OpenMineItem::onBlastOver});
}

void OpenMineItem::updataUI(const NextShaft& shaft) {
    m_shaft = shaft;
    // A prop id of 0 means that there is no price: both buttons then get none and hide. Otherwise
    // the super cash price is worked out from the cash price.
    const auto cash =
        shaft.row->newPropId() != 0 ? std::optional(toDecimal(shaft.row->newPropNumber)) : std::nullopt;
    m_cashButton.setPrice(cash);
    m_superCashButton.setPrice(cash ? GameWorldModelLocator::instance().economy().openMineCost(*cash)
                                    : std::nullopt);
    updateHint();
}

void OpenMineItem::updateHint() {
    if (GameWorldModelLocator::instance().newbiArrowOpenMineItem()) {
        m_hint.show();
    } else if (m_hint.isVisible()) {
        // The visible hint marks a step still under way, so the tutorial is moved on when the hint
        // goes and not at each update.
        m_hint.hide();
        NResponder::dispatch(ApplicationCMD::TUTORIALNEXT, config::TutorialHint::Shop);
    }
}

void OpenMineItem::blast(const Offer& offer) {
    // One deal at a time: a second tap during the blast must not replace the terms already agreed.
    if (m_deal)
        return;
    // Keeps copies, because `updataUI` may change the shaft and the prices while the clip plays.
    m_deal = Deal{m_shaft, offer.currency(), *offer.price()};
    m_buttons.setVisible(false);
    m_blast.setVisible(true);
    m_blast.play();
}

void OpenMineItem::onBlastOver() {
    m_blast.stop();
    m_blast.setVisible(false);
    m_buttons.setVisible(true);
    // The exchange empties `m_deal` before `open` runs, so that the next tap can start a blast
    // even if this deal falls through.
    open(*std::exchange(m_deal, std::nullopt));
}

void OpenMineItem::open(const Deal& deal) {
    auto& wallet = LoginModelLocator::instance();
    // The state is tested first, so a shaft that is no longer ready costs nothing. The charge can
    // still fail if the balance fell during the blast.
    if (!deal.shaft.isStill(NextShaft::State::Ready) || !wallet.charge(deal.currency, deal.price))
        return;

    auto& world = GameWorldModelLocator::instance();
    // The world is changed before the event goes out, because `UnLockMineGround::updata` answers
    // it by reading the world afresh.
    world.ruvidLevels.push_back(1);
    world.mineUnlockTime = 0;
    NResponder::dispatch(ApplicationCMD::OPEN_NEW_MINE_LAYER);
    sdk::FirebaseManager::instance().event("open_mine", "level", std::to_string(world.shaftCount()),
                                           deal.currency == Currency::Gold ? "goldValue" : "money",
                                           wallet.balance(deal.currency).toString());
}

} // namespace ruvid::mine
