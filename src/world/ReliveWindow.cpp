/*
 * Shows the prestige on offer for a mine and buys it on confirmation. initialize() builds every
 * part once, without figures; onData() then fills them from the Prestige received and switches
 * between the offer and the note for a mine that has none. The parts of the offer hang under one
 * sprite, so a single call shows or hides them together. Confirming checks the offer again, and
 * closes the window only if the prestige was taken.
 */
#include "world/ReliveWindow.hpp"

#include "model/account/LoginModelLocator.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"
#include "world/WorldParts.hpp"

namespace ruvid::world {

namespace {

constexpr Size windowSize{857, 1307};
// The axis of the layout: the illustration's centre is 3 + 760 / 2 = 383, and the term lines, the
// price plate and the note are centred there too. The two factor plates lie evenly about it, from
// 22 to 318 and from 448 to 744.
constexpr double middle = 383;

constexpr Rect illustration{3, 4, 760, 360};

constexpr Rect presentPlate{22, 392, 296, 130};
constexpr Rect nextPlate{448, 392, 296, 130};
constexpr Point arrowPlace{328, 415};
constexpr double factorIconSize = 56;
constexpr TextLook factorLook{.size = 48, .align = HAlign::Center};
constexpr Color gainColor = 0x9BF06A;

constexpr Point bonusPlace{middle + 18, 596};
constexpr double bonusIconSize = 90;
constexpr TextLook bonusLook{.size = 60, .align = HAlign::Center};

constexpr std::pair<std::string_view, Rect> termLines[] = {{"system.moneyDesc.@text", {18, 672, 730, 56}},
                                                           {"system.resetDesc.@text", {18, 730, 730, 56}}};
constexpr TextLook termLook{.size = 35, .align = HAlign::Center, .color = ColorUtil::LABEL_NORMAL};

constexpr Rect pricePlate{103, 822, 560, 120};

// Overlaps the offer's plates, bonus, terms and price, which works because onData() shows only one
// of the two.
constexpr Rect noteArea{83, 390, 600, 550};
constexpr TextLook noteLook{.size = 52, .align = HAlign::Center, .color = ColorUtil::LABEL_YELLOW};

constexpr Point confirmPlace{middle, 1052};

} // namespace

ReliveWindow::ReliveWindow() : DialogFlat({}, windowSize) {
    setTitleBgVisible(true);
}

void ReliveWindow::initialize() {
    DialogFlat::initialize();
    addIllustration();
    // Must exist before the calls that follow, which add their parts to it. The note and the
    // button go to the window itself, so they remain when the offer is hidden.
    m_offer = &add<Sprite>();
    addComparison();
    addBonus();
    addTerms();
    addPrice();
    addLastLevelNote();
    addConfirmButton();
}

void ReliveWindow::addIllustration() {
    addAt<GIcon>(illustration.origin(), ResourcePath::getBackgrounds("cs_tc_bjt"), illustration.size());
}

void ReliveWindow::addComparison() {
    m_presentFactor = &addFactor(presentPlate);
    addImage(*m_offer, "relive_arrow", arrowPlace);
    m_nextFactor = &addFactor(nextPlate);
    m_nextFactor->label().setColor(gainColor);
}

AmountTag& ReliveWindow::addFactor(const Rect& plate) {
    addPanel(*m_offer, "income_breakdown_bg", plate, boxGrid);
    return addAmount(*m_offer, "relive_factor_icon", factorIconSize, plate.center(), factorLook);
}

void ReliveWindow::addBonus() {
    // Gets no place here, since that depends on how wide the bonus turns out; showOffer() sets it.
    m_plus = &addLabel(*m_offer, STYLE_BLACK_GROW_55, "+");
    m_bonus = &addAmount(*m_offer, "capital_3000", bonusIconSize, bonusPlace, bonusLook);
}

void ReliveWindow::addTerms() {
    for (const auto& [key, area] : termLines)
        addText(*m_offer, LocaleManager::getString(key), area, termLook);
}

void ReliveWindow::addPrice() {
    m_price = &addAmountPlate(*m_offer, "capital_4001", pricePlate);
}

void ReliveWindow::addLastLevelNote() {
    m_lastLevelNote = &addText(*this, LocaleManager::getString("system.moreDesc.@text"), noteArea, noteLook);
}

void ReliveWindow::addConfirmButton() {
    m_confirmButton = &addActionButton(*this, STYLE_BTN_FLAT_BLUE_LONG, prestigeCaption(), confirmPlace,
                                       {this, &ReliveWindow::adHandler});
    m_confirmButton->setName("reliveBtn");
}

void ReliveWindow::onData() {
    const Prestige& prestige = vars();
    const bool isOnOffer = prestige.isOnOffer();
    setTitle(prestige.mine->name() + LocaleManager::getString("world.relive.@text"));
    m_offer->setVisible(isOnOffer);
    m_lastLevelNote->setVisible(!isOnOffer);
    m_confirmButton->setEnabled(isOnOffer);
    // showOffer() dereferences the present and the next level, so it runs only for a mine on
    // offer.
    if (isOnOffer)
        showOffer(prestige);
}

void ReliveWindow::showOffer(const Prestige& prestige) {
    m_presentFactor->setText(factorText(*prestige.prest));
    m_nextFactor->setText(factorText(*prestige.next));

    m_bonus->setText(prestige.next->bonusPropNumber());
    // Measured after the bonus has its text, as the plus sign ends where the tag begins. If the
    // tag starts at 300 and the sign is 30 wide, the sign stands at 270.
    m_plus->setPosition(m_bonus->bounds().x - m_plus->width(), bonusPlace.y - m_plus->height() / 2);

    // Affects the colour only. The button stays enabled, and a tap without enough cash is answered
    // by adHandler().
    const bool isAffordable = LoginModelLocator::instance().canAfford(Currency::Gold, prestige.price());
    m_price->setIcon(AmountTag::currencyIcon(prestige.next->unlockPropId()));
    m_price->show(prestige.price());
    m_price->label().setColor(isAffordable ? ColorUtil::YELLOW : ColorUtil::RED);
}

void ReliveWindow::adHandler() {
    // The mine may have changed since the window was filled.
    if (!vars().isOnOffer())
        return;
    // When the price cannot be paid, the window stays open behind the message.
    if (vars().take())
        hide();
    else
        sayCashIsShort();
}

} // namespace ruvid::world
