#include "world/ReliveWindow.hpp"

#include "config/ColorUtil.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/AmountTag.hpp"
#include "world/WorldParts.hpp"

namespace ruvid::world {

using widgets::AmountTag;

namespace {

constexpr Size windowSize{857, 1307};
constexpr double middle = 383;

constexpr Rect illustration{3, 4, 760, 360};

constexpr Rect presentPlate{22, 392, 296, 130};
constexpr Rect nextPlate{448, 392, 296, 130};
constexpr Rect plateGrid{40, 40, 40, 40};
constexpr Point arrowPlace{328, 415};
constexpr double factorIconSize = 56;
constexpr double factorTextSize = 48;

constexpr Point bonusPlace{middle + 18, 596};
constexpr double bonusIconSize = 90;

constexpr std::pair<std::string_view, double> termLines[] = {{"system.moneyDesc.@text", 680},
                                                             {"system.resetDesc.@text", 738}};
constexpr double textWidth = 730;
constexpr int termSize = 34;

constexpr Rect pricePlate{143, 840, 480, 96};
constexpr double priceIconSize = 64;

constexpr double noteTop = 600;
constexpr int noteSize = 46;

constexpr ButtonShape confirmButton{.center = {middle, 1052}, .size = {400, 130}, .labelSize = 56};

GLabel& addText(Sprite& parent, std::string_view key, double top, int size) {
    return addLabel(parent, STYLE_BLACK_GROW_35, LocaleManager::getString(key), {middle - textWidth / 2, top},
                    {.maxWidth = textWidth, .align = HAlign::Center, .size = size});
}

} // namespace

ReliveWindow::ReliveWindow() : DialogFlat({}, windowSize) {}

void ReliveWindow::initialize() {
    DialogFlat::initialize();
    addIllustration();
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
    m_nextFactor->label().setColor(ColorUtil::GREEN);
}

AmountTag& ReliveWindow::addFactor(const Rect& plate) {
    addPanel(*m_offer, "income_breakdown_bg", plate, plateGrid);
    auto& factor = m_offer->addAt<AmountTag>(plate.center(), "relive_factor_icon", STYLE_BLACK_GROW_55,
                                             factorIconSize, HAlign::Center);
    factor.label().setFontSize(factorTextSize);
    return factor;
}

void ReliveWindow::addBonus() {
    m_plus = &addLabel(*m_offer, STYLE_BLACK_GROW_55, "+");
    m_bonus = &m_offer->addAt<AmountTag>(bonusPlace, "capital_3000", STYLE_BLACK_GROW_55, bonusIconSize,
                                         HAlign::Center);
}

void ReliveWindow::addTerms() {
    for (const auto& [key, top] : termLines)
        addText(*m_offer, key, top, termSize).setColor(ColorUtil::LABEL_NORMAL);
}

void ReliveWindow::addPrice() {
    addImage(*m_offer, "cs_tc_xx_bj", pricePlate.origin());
    m_price = &m_offer->addAt<AmountTag>(pricePlate.center(), "capital_4001", STYLE_BLACK_GROW_55,
                                         priceIconSize, HAlign::Center);
}

void ReliveWindow::addLastLevelNote() {
    m_lastLevelNote = &addText(*this, "system.moreDesc.@text", noteTop, noteSize);
}

void ReliveWindow::addConfirmButton() {
    m_confirmButton =
        &addActionButton(*this, STYLE_BUTTON_BLUE, confirmButton, {this, &ReliveWindow::adHandler});
    m_confirmButton->setLabel(LocaleManager::getString("world.relive.@text"));
    m_confirmButton->setName("reliveBtn");
}

void ReliveWindow::onData() {
    const Prestige& prestige = vars();
    const bool isOnOffer = prestige.isOnOffer();
    setTitle(prestige.mine->name() + LocaleManager::getString("world.relive.@text"));
    m_offer->setVisible(isOnOffer);
    m_lastLevelNote->setVisible(!isOnOffer);
    m_confirmButton->setEnabled(isOnOffer);
    if (isOnOffer)
        showOffer(prestige);
}

void ReliveWindow::showOffer(const Prestige& prestige) {
    m_presentFactor->setText(factorText(*prestige.prest));
    m_nextFactor->setText(factorText(*prestige.next));

    m_bonus->setText(prestige.next->bonusPropNumber());
    m_plus->setPosition(m_bonus->bounds().x - m_plus->width(), bonusPlace.y - m_plus->height() / 2);

    const bool isAffordable = LoginModelLocator::instance().canAfford(Currency::Gold, prestige.price());
    m_price->setIcon(AmountTag::currencyIcon(prestige.next->unlockPropId()));
    m_price->show(prestige.price());
    m_price->label().setColor(isAffordable ? ColorUtil::YELLOW : ColorUtil::RED);
}

void ReliveWindow::adHandler() {
    // A second tap can arrive while the window fades.
    if (!vars().isOnOffer())
        return;
    if (vars().take())
        hide();
    else
        sayCashIsShort();
}

} // namespace ruvid::world
