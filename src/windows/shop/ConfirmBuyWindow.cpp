/*
 * Shows what is to be bought and at what price, and sends out the goods when the player agrees.
 * `initialize` creates empty labels and icons, and `onData` fills them from the goods in `vars()`
 * through two table lookups: the item sold, and the item it is priced in. `onConfirm` dispatches
 * the same goods with SHOP_ON_BUY, which the shop window passes to `ShopRules::buy`. The two
 * window classes differ only in the key of the description text.
 */
#include "windows/shop/ConfirmBuyWindow.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "engine/text/Markup.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/text/StringUtil.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "windows/shop/ShopTables.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect descriptionArea{16, 16, 563, 84};
constexpr Rect iconArea{188, 102, 220, 220};
constexpr Rect questionArea{16, 328, 563, 56};

constexpr double priceMiddle = 430;
constexpr Size priceIconSize{60, 60};
constexpr double priceIconGap = 10;

constexpr double buttonMiddle = 578;

} // namespace

ConfirmBuyWindow::ConfirmBuyWindow(std::string descriptionKey)
    : DialogFlat(LocaleManager::getString("shop.confirmBuy.@text"), {685, 828}),
      m_descriptionKey(std::move(descriptionKey)) {
    setTitleBgVisible(true);
}

void ConfirmBuyWindow::initialize() {
    DialogFlat::initialize();
    addItem();
    addPrice();
    addConfirmButton();
}

void ConfirmBuyWindow::addItem() {
    m_desLabel = &addText(*this, {}, descriptionArea, {.align = HAlign::Center});
    // The label reads markup from here on, which is why `onData` escapes the item's name: a "<" in
    // it would otherwise be taken for the start of a tag.
    m_desLabel->setHtml(true);
    m_itemIcon = &addAt<GIcon>(iconArea.origin(), ImageSource(), iconArea.size());
    addText(*this, LocaleManager::getString("shop.buyAsk.@text"), questionArea, {.align = HAlign::Center});
}

void ConfirmBuyWindow::addPrice() {
    // Icon and label share one sprite, so that `showPrice` can centre them as a pair.
    m_priceLine = &addAt<Sprite>({contentSize().width / 2, priceMiddle});
    m_priceIcon = &m_priceLine->add<GIcon>(ImageSource(), priceIconSize);
    m_priceLabel =
        &addLabel(*m_priceLine, STYLE_BLACK_GROW_35, {}, {}, {.color = ColorUtil::LABEL_YELLOW, .size = 42});
}

void ConfirmBuyWindow::addConfirmButton() {
    addActionButton(*this, STYLE_BTN_FLAT_GREEN_LONG, LocaleManager::getString("shop.buy.@text"),
                    {contentSize().width / 2, buttonMiddle}, {this, &ConfirmBuyWindow::onConfirm});
}

void ConfirmBuyWindow::onData() {
    // The two lookups are independent. A row that is not found leaves its own parts as they were,
    // and the other half is still filled.
    if (const auto* item = ShopTables::item(vars().goodsPropId())) {
        m_desLabel->setText(StringUtil::substitute(LocaleManager::getString(m_descriptionKey),
                                                   engine::escapeMarkup(item->name())));
        m_itemIcon->setSource(ResourcePath::getItemPath(item->iconRes()));
    }
    if (const auto* currency = ShopTables::item(vars().pricePropId()))
        showPrice(*currency, vars().pricePropNumber());
}

void ConfirmBuyWindow::showPrice(const protocol::PsCfgProp& currency, int price) {
    m_priceIcon->setSource(ResourcePath::getItemPath(currency.icon2Res()));
    m_priceLabel->setText(StringUtil::substitute(LocaleManager::getString("shop.costBuy.@text"), price));
    // The label starts at 60 + 10 = 70, right of the icon. If it is 42 high, it sits at (60 - 42)
    // / 2 = 9, level with the icon's middle.
    m_priceLabel->setPosition(priceIconSize.width + priceIconGap,
                              (priceIconSize.height - m_priceLabel->height()) / 2);
    // Has to follow the new text and position, since the width of the pair changes with the number
    // of digits.
    m_priceLine->centerPivot();
}

void ConfirmBuyWindow::onConfirm() {
    NResponder::dispatch(ApplicationCMD::SHOP_ON_BUY, vars());
    hide();
}

} // namespace ruvid::windows
